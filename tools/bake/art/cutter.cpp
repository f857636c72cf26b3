/*
 * Turns one picture, or a whole sheet, into an SVG document that stands alone. The Cutter walks
 * the elements recursively and writes them as text, with placeholders filled in and classes
 * resolved to attributes. Whenever an attribute refers to a shape or picture, that is cut in the
 * same way and collected among the definitions, and the reference is changed to its new id. The
 * body must therefore be written before the document is put together. Sheets measure y upwards, so
 * cutPicture flips the result, and text is flipped once more to stay readable.
 */
#include "bake/art/cutter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <unordered_map>

namespace bake {
namespace {

// References may nest this deep; a shape that leads back to itself would otherwise recurse without
// end.
constexpr size_t kDeepestUse = 40;
constexpr int kLongestSide = 8192;
// These stand on the root element, so shapes inherit them unless they or an element around them
// say otherwise.
constexpr char kDefaults[] =
    R"( stroke-width="4" stroke-linejoin="round" stroke-linecap="round")"
    R"( font-family="Comic Neue" font-weight="bold" font-size="40" text-anchor="middle")";

struct Box {
  double left, bottom, width, height;
};

// Commas count as spaces, as SVG allows. A word that is no number becomes 0, without a fault.
std::vector<double> numbersOf(std::string text) {
  std::ranges::replace(text, ',', ' ');
  std::vector<double> numbers;
  for (const std::string& word : wordsOf(text)) numbers.push_back(std::atof(word.c_str()));
  return numbers;
}

// Takes left, bottom, width and height. The sides must lie between 1 and kLongestSide and are
// rounded, because they become the size in pixels; the corner keeps its fraction.
Box boxOf(const std::vector<double>& n) {
  if (n.size() != 4 || std::min(n[2], n[3]) < 1 || std::max(n[2], n[3]) > kLongestSide) {
    throw SheetFault(R"(needs data-size="width height" or data-box="left bottom width height")");
  }
  return {n[0], n[1], std::round(n[2]), std::round(n[3])};
}

// A size goes with the centre in data-at, which is the origin if not given: size "100 60" at "200
// 300" gives left 150 and bottom 270. Without two numbers for each, data-box is read instead.
Box boxOf(const Picture& picture) {
  const auto numbers = [&](const char* name, const char* otherwise) {
    return numbersOf(fillIn(picture.element.attribute(name).as_string(otherwise), picture.values));
  };
  const std::vector<double> size = numbers("data-size", ""), at = numbers("data-at", "0 0");
  if (size.size() != 2 || at.size() != 2) return boxOf(numbers("data-box", ""));
  return boxOf({at[0] - size[0] / 2, at[1] - size[1] / 2, size[0], size[1]});
}

// The list must not be empty, since the last space is taken off unconditionally.
std::string joined(std::initializer_list<double> numbers) {
  std::string text;
  for (double number : numbers) text += std::to_string(number) + ' ';
  text.pop_back();
  return text;
}

// The quote is escaped too because attribute values are written between double quotes.
void appendEscaped(std::string& out, std::string_view text) {
  for (char c : text) {
    switch (c) {
      case '<': out += "&lt;"; break;
      case '&': out += "&amp;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
}

// Mixes two parts of the colour with three parts of white: a channel of 100 becomes (200 + 765) /
// 5 = 193. Anything not written as #rrggbb is returned unchanged.
std::string paler(const std::string& colour) {
  unsigned red = 0, green = 0, blue = 0;
  if (colour.size() != 7 || std::sscanf(colour.c_str(), "#%2x%2x%2x", &red, &green, &blue) != 3)
    return colour;
  const auto mix = [](unsigned channel) { return std::to_string((channel * 2 + 255 * 3) / 5); };
  return "rgb(" + mix(red) + ',' + mix(green) + ',' + mix(blue) + ')';
}

// Copies elements into a document of their own. On the way it fills in placeholders, turns classes into
// attributes and fetches every shape that is referred to, under a fresh id.
class Cutter {
 public:
  explicit Cutter(const Portfolio& portfolio) : portfolio_(portfolio) {}

  // The picture's centre comes to lie on the origin.
  std::string picture(const Picture& picture) {
    const Box box = boxOf(picture);
    const Context context{*picture.sheet, *picture.sheet, picture.values};
    Style attributes = attributesOf(picture.element, context);
    // Replaces the element's own transform, which only gives its place on the sheet. The box from
    // 150 270 of size 100 by 60 is moved by -200 -300.
    attributes["transform"] =
        "translate(" + joined({-box.left - box.width / 2, -box.bottom - box.height / 2}) + ")";
    return element(picture.element, attributes, context);
  }

  std::string scene(const Sheet& sheet) { return children(sheet.root(), {sheet, sheet, {}, true}); }

  // Reads the definitions gathered so far, so the body has to be complete by the time this is
  // called.
  Cutting document(const Box& view, const std::string& body) const {
    return {R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox=")" +
                joined({view.left, view.bottom, view.width, view.height}) + '"' + kDefaults + "><defs>" +
                definitions_ + "</defs>" + body + "</svg>",
            static_cast<int>(view.width), static_cast<int>(view.height)};
  }

 private:
  struct Context {
    const Sheet& sheet;  // The one being read.
    const Sheet& owner;  // The picture's, which may hand its own shapes and classes to a borrowed shape.
    const Values& values;
    // Set for a whole sheet, where pictures inside other elements are drawn too; when a single
    // picture is cut they are left out.
    bool wholeScene = false;
  };

  std::string children(pugi::xml_node parent, const Context& context) {
    std::string out;
    for (pugi::xml_node child : parent.children()) {
      const std::string_view kind = child.name();
      if (child.type() != pugi::node_element) {
        appendEscaped(out, fillIn(child.value(), context.values));
      } else if (kind != "defs" && kind != "style" && kind != "metadata" && !isDefinition(kind) &&
                 (context.wholeScene || !child.attribute("data-picture"))) {
        out += repeated(child, context);
      }
    }
    return out;
  }

  static bool isDefinition(std::string_view kind) {
    return kind == "pattern" || kind == "clipPath" || kind == "mask" || kind == "filter" ||
           kind.ends_with("Gradient");
  }

  // An element with data-for is written once for each member of its family, each time with that
  // member's values for the placeholders. Without it the element is written once, with the values
  // at hand.
  std::string repeated(pugi::xml_node node, const Context& context) {
    if (!node.attribute("data-for")) return element(node, attributesOf(node, context), context);
    // Members of a family that all have one place would only hide each other.
    const bool firstOnly =
        context.wholeScene && holdsPicture(node) && !std::strchr(node.attribute("transform").value(), '{');
    std::string out;
    for (const Values& values : portfolio_.members(context.sheet, node, context.values)) {
      const Context member{context.sheet, context.owner, values, context.wholeScene};
      out += element(node, attributesOf(node, member), member);
      if (firstOnly) break;
    }
    return out;
  }

  std::string element(pugi::xml_node node, const Style& attributes, const Context& context) {
    std::string out = std::string("<") + node.name();
    for (const auto& [name, value] : attributes) {
      out.append(" ").append(name).append("=\"");
      appendEscaped(out, value);
      out += '"';
    }
    // The closing tag is written even if there are no children, so the tag name is followed by a
    // space or by >, which fetch relies on.
    return out.append(">").append(children(node, context)).append("</").append(node.name()).append(">");
  }

  // Classes are laid down first and the element's own attributes over them, so a fill on the
  // element wins over the fill of its class. In CSS it would be the other way round. Of several
  // classes the later one wins.
  Style attributesOf(pugi::xml_node node, const Context& context) {
    Style attributes;
    for (const std::string& name : wordsOf(fillIn(node.attribute("class").value(), context.values))) {
      for (const auto& [property, value] : style(name, context)) attributes[property] = value;
    }
    for (pugi::xml_attribute attribute : node.attributes()) {
      const std::string_view name = attribute.name();
      // An id would be repeated with each copy; fetch gives new ones to what is referred to.
      if (name == "id" || name == "class" || name.starts_with("data-")) continue;
      if (name.find(':') != std::string_view::npos && name != "xlink:href") continue;  // An editor's notes.
      attributes[name == "xlink:href" ? "href" : attribute.name()] =
          fillIn(attribute.value(), context.values);
    }
    // References are resolved after merging, so those that came from a class are found as well,
    // and a value that was overridden is not fetched.
    for (auto& [name, value] : attributes) {
      if (name == "href")
        value = fetch(value, context);
      else if (value.starts_with('@'))
        value = colour(value.substr(1), context);
      else if (const size_t url = value.find("url("); url != std::string::npos) {
        // For "url(#dots)" the start is 4 and the length 5, so "#dots" alone is swapped for the
        // new id.
        const size_t start = url + 4, length = value.find(')', start) - start;
        value.replace(start, length, fetch(value.substr(start, length), context));
      }
    }
    if (node.name() == std::string_view("text")) standUpright(attributes);
    return attributes;
  }

  // With y up, letters would hang upside down from their baseline.
  static void standUpright(Style& text) {
    // The matrix maps y to 2 * baseline - y. With a baseline of 50, that line stays at 50 while 30
    // goes to 70. It is added behind the text's own transform and so takes effect before it.
    const double baseline = text.contains("y") ? std::atof(text["y"].c_str()) : 0;
    text["transform"] += " matrix(" + joined({1, 0, 0, -1, 0, 2 * baseline}) + ")";
    // Paints the outline beneath the fill, so thick strokes do not eat into the letters; emplace
    // leaves a paint-order that is already set.
    text.emplace("paint-order", "stroke");
  }

  // "pink" is the fill of that class, "pink.dark" its outline, "pink.light" a tint.
  std::string colour(const std::string& name, const Context& context) const {
    const std::vector<std::string> parts = split(name, '.');
    const std::string tone = parts.size() > 1 ? parts[1] : "";
    // The name is looked up as a class, so a colour needs no definition of its own.
    const Style& paints = style(parts[0], context);
    const auto paint = paints.find(tone == "dark" ? "stroke" : "fill");
    if (paint == paints.end() || !(tone.empty() || tone == "dark" || tone == "light")) {
      throw SheetFault("there is no colour @" + name);
    }
    return tone == "light" ? paler(paint->second) : paint->second;
  }

  const Style& style(const std::string& name, const Context& context) const {
    return portfolio_.style(context.sheet, context.owner, name);
  }

  // Returns the reference by which the document knows the shape or picture.
  std::string fetch(const std::string& reference, const Context& context) {
    if (++depth_ > kDeepestUse) throw SheetFault(reference + " uses itself");
    // Cutting the copy can fetch further shapes, which lands their definitions ahead of this one.
    const std::string copy =
        reference.ends_with(".png") ? usedPicture(reference) : usedShape(reference, context);
    --depth_;
    // The finished text is the key: two uses that come out alike share one definition, while the
    // same shape with other values gets another id. The first is s0.
    const auto [known, isNew] = ids_.try_emplace(copy, "s" + std::to_string(ids_.size()));
    if (isNew)
      definitions_ += std::string(copy).insert(copy.find_first_of(" >"), " id=\"" + known->second + '"');
    return '#' + known->second;
  }

  std::string usedPicture(const std::string& reference) {
    // Takes what follows the #. Without one, find gives npos, adding 1 wraps it to 0, and the
    // whole reference is the name.
    const auto found = portfolio_.pictures().find(reference.substr(reference.find('#') + 1));
    if (found == portfolio_.pictures().end()) throw SheetFault("there is no picture " + reference);
    return picture(found->second);
  }

  std::string usedShape(const std::string& reference, const Context& context) {
    const Shape shape = portfolio_.shape(context.sheet, context.owner, reference);
    // From here on names are looked up from the shape's sheet, but the owner and the values stay
    // those of the picture that borrows it.
    const std::string copy = repeated(shape.element, {*shape.sheet, context.owner, context.values});
    // A family gives several elements, but an id needs a single one to stand on, hence the group.
    // A gradient or other definition must bear the id itself and is not wrapped.
    return shape.element.attribute("data-for") && !isDefinition(shape.element.name()) ? "<g>" + copy + "</g>"
                                                                                      : copy;
  }

  const Portfolio& portfolio_;
  std::string definitions_;
  std::unordered_map<std::string, std::string> ids_;  // a shape's text -> its id
  size_t depth_ = 0;
};

}  // namespace

Cutting cutPicture(const Portfolio& portfolio, const Picture& picture) {
  const Box box = boxOf(picture);
  Cutter cutter(portfolio);
  // SVG has y pointing down, so the centred picture is mirrored about the origin. The view of a
  // picture 100 by 60 then runs from -50 -30.
  const std::string body = R"svg(<g transform="scale(1 -1)">)svg" + cutter.picture(picture) + "</g>";
  return cutter.document({-box.width / 2, -box.height / 2, box.width, box.height}, body);
}

Cutting cutScene(const Portfolio& portfolio, const Sheet& sheet) {
  // The fallback serves sheets without a viewBox. Either way the four numbers pass the same check
  // as a picture's box.
  const Box view = boxOf(numbersOf(sheet.root().attribute("viewBox").as_string("-130 -152 900 1440")));
  Cutter cutter(portfolio);
  return cutter.document(view, cutter.scene(sheet));
}

}  // namespace bake
