#pragma once

#include <filesystem>
#include <map>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "bake/art/placeholders.h"

namespace bake {

// The attributes that a class stands for.
using Style = std::map<std::string, std::string, std::less<>>;

// One SVG source with its shapes, tables and classes.
class Sheet {
 public:
  explicit Sheet(std::filesystem::path file);

  const std::filesystem::path& file() const { return file_; }
  pugi::xml_node root() const { return document_.document_element(); }

  // Each is null where the sheet has no such thing.
  pugi::xml_node shape(const std::string& id) const;
  const std::vector<Values>* table(const std::string& id) const;
  const Style* style(const std::string& name) const;

  // The first column of a table, by which its rows are picked.
  static constexpr char kKeyColumn[] = "#";

 private:
  void index(pugi::xml_node element);
  void readStyles(std::string css);
  void readTable(const std::string& id, std::string_view text);

  std::filesystem::path file_;
  pugi::xml_document document_;
  std::map<std::string, pugi::xml_node> shapes_;
  std::map<std::string, std::vector<Values>> tables_;
  std::map<std::string, Style> styles_;
};

}  // namespace bake
