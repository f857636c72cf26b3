/*
 * Reads one SVG file and sorts its content into shapes by id, tables from metadata elements and
 * styles by class name. The constructor parses the file and then walks the tree once; after that
 * the lookups only read the maps. A fault throws a BakeError out of the constructor, so a
 * half-indexed Sheet never exists. The shapes are handles into document_, so they are good only as
 * long as the Sheet is.
 */
#include "bake/art/sheet.h"

#include "bake/files.h"
#include "bake/job.h"

namespace bake {
namespace {

std::string trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

Style styleOf(const std::string& declarations) {
  Style style;
  for (const std::string& declaration : split(declarations, ';')) {
    const std::vector<std::string> sides = split(declaration, ':');
    // The blank piece after a last semicolon has no two sides and is passed over.
    if (sides.size() == 2) style[trimmed(sides[0])] = trimmed(sides[1]);
  }
  // So that a colourless shape can fill a detail with its outline's tone, as currentColor.
  if (style.contains("fill") && style["fill"] != "none" && style.contains("stroke") &&
      style["stroke"].starts_with('#')) {
    // "fill:#fff;stroke:#333" gains color #333. A color that the rule declares itself stays, as
    // emplace does not overwrite.
    style.emplace("color", style["stroke"]);
  }
  return style;
}

}  // namespace

Sheet::Sheet(std::filesystem::path file) : file_(std::move(file)) {
  loadXml(file_, document_);
  index(root());
}

pugi::xml_node Sheet::shape(const std::string& id) const {
  const auto found = shapes_.find(id);
  return found == shapes_.end() ? pugi::xml_node() : found->second;
}

const std::vector<Values>* Sheet::table(const std::string& id) const {
  const auto found = tables_.find(id);
  return found == tables_.end() ? nullptr : &found->second;
}

const Style* Sheet::style(const std::string& name) const {
  const auto found = styles_.find(name);
  return found == styles_.end() ? nullptr : &found->second;
}

void Sheet::index(pugi::xml_node element) {
  const std::string_view kind = element.name();
  const std::string id = element.attribute("id").value();
  if (kind == "style") {
    // All style elements of a sheet feed the same map of classes.
    readStyles(element.text().get());
  } else if (kind == "metadata") {
    // Tables have ids of their own, so a table and a shape may share one.
    if (!id.empty()) readTable(id, element.text().get());
  } else if (!id.empty() && !shapes_.emplace(id, element).second) {
    throw BakeError(file_, id, "is the id of two shapes");
  }
  for (pugi::xml_node child : element.children()) index(child);
}

void Sheet::readStyles(std::string css) {
  for (size_t open; (open = css.find("/*")) != std::string::npos;) {
    css.erase(open, std::min(css.find("*/", open), css.size()) + 2 - open);
  }
  for (const std::string& rule : split(css, '}')) {
    const std::vector<std::string> sides = split(rule, '{');
    const std::string selector = trimmed(sides[0]);
    // What follows the last closing brace is blank, and is no rule.
    if (selector.empty()) continue;
    // Searching from position 1 skips the leading dot, so ".a .b", ".a,.b" and ".a.b" are refused.
    if (sides.size() != 2 || !selector.starts_with('.') ||
        selector.find_first_of(" ,.", 1) != std::string::npos) {
      throw BakeError(file_, selector, "a style rule must name one class");
    }
    // A later rule for the same class replaces the earlier one whole; the two are not merged.
    styles_[selector.substr(1)] = styleOf(sides[1]);
  }
}

void Sheet::readTable(const std::string& id, std::string_view text) {
  if (tables_.contains(id)) throw BakeError(file_, id, "is the id of two tables");
  std::vector<Values>& rows = tables_[id];
  std::vector<std::string> header;
  for (const std::string& line : split(text, '\n')) {
    const std::vector<std::string> cells = wordsOf(line);
    if (cells.empty()) continue;
    if (header.empty()) {
      header = cells;
      continue;
    }
    if (cells.size() != header.size()) {
      throw BakeError(file_, id,
                      "row \"" + trimmed(line) + "\" needs " + std::to_string(header.size()) + " cells");
    }
    Values& row = rows.emplace_back(Values{{kKeyColumn, cells[0]}});
    // In table "cats" with the header "name ears", the row "tom 2" stores 2 as both "ears" and
    // "cats.ears". The long form still tells columns apart when two crossed tables share a column
    // name.
    for (size_t i = 0; i < cells.size(); ++i) row[header[i]] = row[id + '.' + header[i]] = cells[i];
  }
  if (rows.empty()) throw BakeError(file_, id, "the table has no rows");
}

}  // namespace bake
