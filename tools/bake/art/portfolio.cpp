/*
 * Loads the SVG sheets below a folder and works out which pictures they hold, expanding one
 * element into a family where its data-for gives several sets of values. The sheets are loaded
 * before the search for pictures, because a sheet's tables may lie in another sheet. They live in
 * a std::map, whose nodes do not move, so the Sheet pointers kept in library_ and pictures_ stay
 * good while later sheets are added.
 */
#include "bake/art/portfolio.h"

#include <algorithm>
#include <cstdio>

#include "bake/files.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

// Both the keys of sheets_ and the paths looked up take this form, so "a/../b.svg" finds b.svg.
fs::path normal(const fs::path& file) { return fs::absolute(file).lexically_normal(); }

// Without a '#', find gives npos and npos + 1 wraps to 0, so a bare name comes back whole.
std::string idOf(const std::string& reference) { return reference.substr(reference.find('#') + 1); }

// "1..3,7" is 1, 2, 3 and 7.
std::vector<std::string> itemsOf(const std::string& list) {
  std::vector<std::string> items;
  for (const std::string& item : split(list, ',')) {
    int first = 0, last = 0;
    if (std::sscanf(item.c_str(), "%d..%d", &first, &last) != 2) {
      items.push_back(item);
      continue;
    }
    // A range that runs backwards, such as "3..1", adds nothing.
    for (int i = first; i <= last; ++i) items.push_back(std::to_string(i));
  }
  return items;
}

}  // namespace

bool holdsPicture(pugi::xml_node element) {
  const auto isPicture = [](pugi::xml_node node) { return !node.attribute("data-picture").empty(); };
  // find_node looks only below the element, so the element itself is tested first.
  return isPicture(element) || element.find_node(isPicture);
}

Portfolio::Portfolio(const fs::path& folder, Plan& plan) : folder_(normal(folder)) {
  for (const fs::path& file : filesBelow(folder_, ".svg"))
    plan.attempt([&] { sheets_.try_emplace(file, file); });
  if (const auto found = sheets_.find(folder_ / "library.svg"); found != sheets_.end())
    library_ = &found->second;
  // Sheets are walked in path order, which decides which of two pictures with the same name is
  // kept.
  for (const auto& [file, sheet] : sheets_) findPictures(sheet, sheet.root(), {}, plan);
}

void Portfolio::findPictures(const Sheet& sheet, pugi::xml_node element, const Values& outer, Plan& plan) {
  // Stops early, so a data-for is not expanded here unless a picture depends on it.
  if (!holdsPicture(element)) return;
  const std::string pattern = element.attribute("data-picture").value();
  try {
    for (const Values& values : members(sheet, element, outer)) {
      // Children see this member's values, so a picture inside a family is made once per outer
      // member and needs a name that varies with it.
      for (pugi::xml_node child : element.children()) findPictures(sheet, child, values, plan);
      if (pattern.empty()) continue;
      const std::string name = fillIn(pattern, values);
      if (!name.ends_with(".png") || name.find('/') != std::string::npos)
        throw SheetFault("is not the name of a PNG file");
      const auto [first, isNew] = pictures_.try_emplace(name, &sheet, element, values);
      if (!isNew) throw SheetFault(name + " is also given in " + first->second.sheet->file().string());
    }
  } catch (const SheetFault& fault) {
    // Caught at each level: a fault ends the rest of this element's members, while its siblings
    // and the enclosing elements go on.
    plan.errors.push_back(BakeError(sheet.file(), pattern, fault.what()).what());
  }
}

const Sheet& Portfolio::sheet(const fs::path& file) const {
  const auto found = sheets_.find(normal(file));
  if (found == sheets_.end()) throw SheetFault("there is no readable sheet " + file.string());
  return found->second;
}

std::vector<const Sheet*> Portfolio::scopeOf(const Sheet& from, const std::string& reference) const {
  const size_t mark = reference.find('#');
  if (mark == 0 || mark == std::string::npos) return {&from, library_ ? library_ : &from};
  const std::string file = reference.substr(0, mark);
  // From art/pets/cat.svg, "eyes.svg#blue" means art/pets/eyes.svg if that was loaded, else
  // art/eyes.svg. The library is not searched for a reference that names a file.
  const auto beside = sheets_.find(normal(from.file().parent_path() / file));
  return {beside != sheets_.end() ? &beside->second : &sheet(folder_ / file)};
}

Shape Portfolio::shape(const Sheet& from, const Sheet& owner, const std::string& reference) const {
  for (const Sheet* sheet : scopeOf(from, reference)) {
    if (const pugi::xml_node element = sheet->shape(idOf(reference))) return {sheet, element};
  }
  // Recurs once at most, since the second call has the owner as both sheets.
  if (&from != &owner) return shape(owner, owner, reference);
  throw SheetFault("there is no shape " + reference);
}

const Style& Portfolio::style(const Sheet& from, const Sheet& owner, const std::string& name) const {
  for (const Sheet* sheet : scopeOf(from, name)) {
    if (const Style* style = sheet->style(idOf(name))) return *style;
  }
  if (&from != &owner) return style(owner, owner, name);
  throw SheetFault("there is no class " + name);
}

// A term is "table", "table=keys" or "name=values".
std::vector<Values> Portfolio::rowsOf(const Sheet& from, const std::string& term) const {
  const size_t equals = term.find('=');
  const std::string name = term.substr(0, equals);
  const std::vector<Values>* table = nullptr;
  // Keeps the first table found, so a sheet's own table hides one of that id in the library.
  for (const Sheet* sheet : scopeOf(from, name)) table = table ? table : sheet->table(idOf(name));
  if (equals == std::string::npos) return table ? *table : throw SheetFault("there is no table " + name);

  std::vector<Values> rows;
  for (const std::string& item : itemsOf(term.substr(equals + 1))) {
    if (!table) {
      // No table has this name, so it becomes a plain variable: "n=1..2" gives {n: 1} and {n: 2}.
      rows.push_back({{name, item}});
      continue;
    }
    // Rows come in the order of the listed keys, not in that of the table.
    const auto row = std::ranges::find(*table, item, [](const Values& r) { return r.at(Sheet::kKeyColumn); });
    rows.push_back(row != table->end() ? *row : throw SheetFault("table " + name + " has no row " + item));
  }
  return rows;
}

// Starts from the outer values alone, which is the result without a data-for, and crosses them
// with each term in turn. Filling in a term per member lets it use earlier ones: "a=1..2 b=1..{a}"
// gives (1,1), (2,1) and (2,2).
std::vector<Values> Portfolio::members(const Sheet& from, pugi::xml_node element, const Values& outer) const {
  std::vector<Values> members{outer};
  for (const std::string& term : wordsOf(element.attribute("data-for").value())) {
    std::vector<Values> crossed;
    for (const Values& member : members) {
      for (Values& row : rowsOf(from, fillIn(term, member))) {
        // insert leaves existing keys alone, so an inner value hides an outer one of the same
        // name.
        row.insert(member.begin(), member.end());
        crossed.push_back(std::move(row));
      }
    }
    members = std::move(crossed);
  }
  return members;
}

}  // namespace bake
