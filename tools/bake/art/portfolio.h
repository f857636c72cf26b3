#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "bake/art/sheet.h"
#include "bake/runner.h"

namespace bake {

// An element that a sheet marks as a picture; for a family, one member of it.
struct Picture {
  const Sheet* sheet;
  pugi::xml_node element;
  Values values;
};

struct Shape {
  const Sheet* sheet;
  pugi::xml_node element;
};

// All the sheets, and the way they refer to each other: what a sheet lacks is sought in the library.
class Portfolio {
 public:
  // A faulty sheet is left out and reported to the plan.
  Portfolio(const std::filesystem::path& folder, Plan& plan);

  const std::map<std::string, Picture>& pictures() const { return pictures_; }

  // These throw a SheetFault where there is no such thing. A reference reads "#id" or "file.svg#id".
  // `from` is the sheet that makes it; `owner`, the sheet of the picture being drawn, is the last resort.
  const Sheet& sheet(const std::filesystem::path& file) const;
  Shape shape(const Sheet& from, const Sheet& owner, const std::string& reference) const;
  const Style& style(const Sheet& from, const Sheet& owner, const std::string& name) const;

  // The values for each time that an element is drawn, as its data-for says.
  std::vector<Values> members(const Sheet& from, pugi::xml_node element, const Values& outer) const;

 private:
  // The sheets in which a reference may be found, nearest first.
  std::vector<const Sheet*> scopeOf(const Sheet& from, const std::string& reference) const;
  std::vector<Values> rowsOf(const Sheet& from, const std::string& term) const;
  void findPictures(const Sheet& sheet, pugi::xml_node element, const Values& outer, Plan& plan);

  std::filesystem::path folder_;
  std::map<std::filesystem::path, Sheet> sheets_;
  const Sheet* library_ = nullptr;
  std::map<std::string, Picture> pictures_;
};

// Whether the element is a picture or has one inside it.
bool holdsPicture(pugi::xml_node element);

}  // namespace bake
