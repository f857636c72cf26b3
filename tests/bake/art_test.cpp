/*
 * Bakes small sheets of vector art in a scratch folder and checks the pixels, the bytes, the
 * number of pictures baked and the reported errors. Tests built on ArtTest write sheets into one
 * folder and bake into another, and both stay for the whole test. A second bake therefore meets
 * what the first one left, which is how the tests tell a reused picture from a new one. The
 * placeholders in the sheets are also tested by themselves, without a bake.
 */
#include <cairo.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "bake/art/contact_sheet.h"
#include "bake/art/placeholders.h"
#include "bake/bake.h"
#include "bake/files.h"
#include "fixtures/scratch_folder.h"

// The font library keeps its configuration until the process ends.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig"; }

namespace bake {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Pixels are 32 bits with the opacity in the top byte, and the colours are already multiplied by
// it. For the opaque ones here that makes no difference.
constexpr uint32_t kClear = 0;
constexpr uint32_t kRed = 0xffff0000;
constexpr uint32_t kBlue = 0xff0000ff;

// The paints table has its column names in the first line and a row in each further line. A
// picture made for row 2 fills {paint} with blue. The square is 10 wide around the origin, so in a
// picture of 20 it covers the pixels 5 to 14.
constexpr char kLibrary[] = R"(
  <style>.red{fill:#ff0000;stroke:none} .blue{fill:#0000ff;stroke:none}</style>
  <metadata id="paints">
    n paint
    1 red
    2 blue
  </metadata>
  <rect id="square" x="-5" y="-5" width="10" height="10"/>
  <g id="painted"><use href="#square" class="{paint}"/></g>)";

// The origin of the content is the middle of the 20 by 20 picture, unless data-at in the
// attributes moves it.
std::string picture(const std::string& name, const std::string& content, const std::string& attributes = "") {
  return "<g data-picture='" + name + "' data-size='20 20' " + attributes + ">" + content + "</g>";
}

std::string square(const std::string& name, const std::string& paint) {
  return picture(name, "<use href='#square' class='" + paint + "'/>");
}

class ArtTest : public testing::Test {
 protected:
  // Every test starts with the library in place, so its sheets can use the square and the paints
  // at once.
  ArtTest() { sheet("library.svg", kLibrary); }

  // Writing a name again replaces the file, which is how the tests change a sheet between two
  // bakes.
  void write(const fs::path& file, const std::string& text) const {
    fs::create_directories((assets_ / file).parent_path());
    std::ofstream(assets_ / file) << text;
  }
  void sheet(const std::string& name, const std::string& body) const {
    write("art/" + name, "<svg>" + body + "</svg>");
  }
  Outcome bake() const { return bakeAssets(assets_, output_); }

  // Counts from the bottom-left corner, as the game does.
  uint32_t pixel(const std::string& name, int x, int y) const {
    const std::shared_ptr<cairo_surface_t> image(
        cairo_image_surface_create_from_png((output_ / name).c_str()), cairo_surface_destroy);
    const auto* pixels = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(image.get()));
    // Cairo gives no data for a file that it could not read, so a picture that was not baked fails
    // the test here by its name.
    if (!pixels) throw std::runtime_error(name + " was not baked");
    // Rows are stored from the top, so y = 15 in a picture 20 high is row 4. The width serves as
    // the length of a row because four-byte pixels need no padding.
    return pixels[(cairo_image_surface_get_height(image.get()) - 1 - y) *
                      cairo_image_surface_get_width(image.get()) +
                  x];
  }

  // The scratch folder has to come first: the paths below are made from it, and members are set up
  // in the order they are declared.
  const daycare::ScratchFolder scratch_;
  const fs::path root_ = scratch_.path();
  // The two folders are not const, because one test moves them and goes on in the new place.
  fs::path assets_ = root_ / "assets";
  fs::path output_ = root_ / "baked";
};

TEST_F(ArtTest, CutsWithYUpAndWithoutItsPlaceOrItsChildSprites) {
  // With the middle at 100 200, the red square reaches from 100 to 110 across and 200 to 210 up,
  // which is the upper right quarter. The blue one would fill the lower left, where the parent
  // must stay clear. The translation would push everything out of the picture if it were applied.
  sheet("room.svg", picture("A b.png",
                            "<use href='#square' class='red' x='105' y='205'/>" +
                                picture("Child.png", "<use href='#square' class='blue' x='95' y='195'/>",
                                        "data-at='95 195'"),
                            "data-at='100 200' transform='translate(300 400)'"));
  ASSERT_THAT(bake().errors, IsEmpty());
  EXPECT_EQ(pixel("A b.png", 15, 15), kRed);
  EXPECT_EQ(pixel("A b.png", 15, 5), kClear);
  EXPECT_EQ(pixel("A b.png", 5, 5), kClear);
  EXPECT_EQ(pixel("Child.png", 10, 10), kBlue);
}

TEST_F(ArtTest, FamiliesCrossTablesAndReachIntoBorrowedShapesAndPictures) {
  // Two paints and two frames make four pictures. Frame 1 puts the square at 1 * 10 - 15 = -5,
  // over the pixels 0 to 9, and frame 2 puts it at 5, over 10 to 19. So x = 5 is painted only in
  // frame 1.
  sheet("items.svg", picture("Item_{n}_{frame}.png", "<use href='#painted' x='{frame*10-15}'/>",
                             "data-for='paints frame=1..2'"));
  // This sheet lies in another folder and names a picture that exists only once the family has
  // been filled in.
  sheet("shell/thumbs.svg", picture("Thumb.png", "<use href='#Item_2_2.png'/>"));
  ASSERT_THAT(bake().errors, IsEmpty());
  EXPECT_EQ(pixel("Item_1_1.png", 5, 10), kRed);
  EXPECT_EQ(pixel("Item_1_2.png", 5, 10), kClear);
  EXPECT_EQ(pixel("Item_2_1.png", 5, 10), kBlue);
  EXPECT_EQ(pixel("Thumb.png", 15, 10), kBlue);
}

TEST_F(ArtTest, IdsOfDifferentSheetsDoNotClash) {
  // This sheet has a square of its own, a small blue one in the corner. The plain #square must
  // find that one, while the painted shape borrowed from the library must still use the library's
  // square.
  sheet(
      "kit/room.svg",
      "<rect id='square' class='blue' x='-10' y='-10' width='4' height='4'/>" +
          picture("A.png", "<use href='#square'/><use href='../library.svg#painted' data-for='paints=1'/>"));
  ASSERT_THAT(bake().errors, IsEmpty());
  EXPECT_EQ(pixel("A.png", 1, 1), kBlue);
  EXPECT_EQ(pixel("A.png", 10, 10), kRed);
}

TEST_F(ArtTest, RedoesOnlyWhatChanged) {
  sheet("room.svg", square("A.png", "red") + square("B.png", "red") + square("C.png", "red"));
  bake();
  EXPECT_EQ(bake().baked, 0);

  // The library file changes, but only by things that no picture uses. B must therefore not be
  // baked again, although its sheet and the library are both new.
  sheet("library.svg", std::string(kLibrary) + "<style>.new{fill:#123456}</style><circle id='new' r='3'/>");
  // A changes its paint, B stays as it was, and C is gone, so its two files have to go from the
  // output as well.
  sheet("room.svg", square("A.png", "blue") + square("B.png", "red"));
  EXPECT_EQ(bake().baked, 2);  // and its sharp twin
  EXPECT_EQ(pixel("A.png", 10, 10), kBlue);
  EXPECT_FALSE(fs::exists(output_ / "C.png"));
  EXPECT_FALSE(fs::exists(output_ / "C@2x.png"));

  const std::string bytes = readFile(output_ / "B.png");
  // Only the plain picture is lost, so just one is baked, and it comes out with the same bytes as
  // before.
  fs::remove(output_ / "B.png");
  EXPECT_EQ(bake().baked, 1);
  EXPECT_EQ(readFile(output_ / "B.png"), bytes);
}

TEST_F(ArtTest, AnOutputFolderStaysValidInAnotherCheckout) {
  sheet("room.svg", square("A.png", "red"));
  bake();
  // Both folders move after the first bake. A count of 0 then shows that the pictures are
  // recognised by what they are made from and not by where the folders lie.
  fs::rename(assets_, root_ / "other");
  fs::rename(output_, root_ / "copy");
  assets_ = root_ / "other";
  output_ = root_ / "copy";
  write("notes.txt", "Makes the bake look at every picture again.");
  EXPECT_EQ(bake().baked, 0);
}

TEST_F(ArtTest, EachPictureHasASharpTwinOfTwiceThePixels) {
  sheet("room.svg", picture("A.png", "<circle r='6' class='red'/>"));
  ASSERT_THAT(bake().errors, IsEmpty());
  const auto sideOf = [&](const std::string& name) {
    const std::shared_ptr<cairo_surface_t> image(
        cairo_image_surface_create_from_png((output_ / name).c_str()), cairo_surface_destroy);
    return cairo_image_surface_get_width(image.get());
  };
  EXPECT_EQ(sideOf("A.png"), 20);
  EXPECT_EQ(sideOf("A@2x.png"), 40);
  // Drawn again, not stretched: the edge of the circle is as narrow in its pixels as in the plain one's.
  const auto ramp = [&](const std::string& name, int side) {
    int partial = 0;
    for (int x = 0; x < side / 2; ++x) {
      const uint32_t alpha = pixel(name, x, side / 2) >> 24;
      partial += alpha > 0 && alpha < 255;
    }
    return partial;
  };
  EXPECT_EQ(pixel("A@2x.png", 20, 20), kRed);
  EXPECT_LE(ramp("A@2x.png", 40), ramp("A.png", 20));
}

// An illustrator may give a picture at one density or at both: what she gives is what the game shows.
TEST_F(ArtTest, AFinishedPictureStandsForItsSharpTwinToo) {
  const auto drop = [&](const std::string& file, uint32_t colour, int side) {
    const std::shared_ptr<cairo_surface_t> image(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, side, side),
                                                 cairo_surface_destroy);
    // The pixels are written behind cairo's back, so the surface has to be marked dirty before it
    // is saved. The colour must already be multiplied by its opacity, as in 0x80008000.
    std::fill_n(reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(image.get())), side * side, colour);
    cairo_surface_mark_dirty(image.get());
    fs::create_directories((assets_ / file).parent_path());
    cairo_surface_write_to_png(image.get(), (assets_ / file).c_str());
  };
  sheet("room.svg", square("A.png", "red"));

  // Only the plain picture is given. The twin drawn from the sheet has to go, or the two densities
  // would show different art.
  drop("finished/A.png", kBlue, 20);
  ASSERT_THAT(bake().errors, IsEmpty());
  EXPECT_EQ(pixel("A.png", 10, 10), kBlue);
  EXPECT_FALSE(fs::exists(output_ / "A@2x.png"))
      << "the game would show the sheet's picture on large screens";

  // With both densities given, each is copied byte for byte and nothing is drawn.
  drop("finished/A@2x.png", kBlue, 40);
  ASSERT_THAT(bake().errors, IsEmpty());
  EXPECT_EQ(readFile(output_ / "A@2x.png"), readFile(assets_ / "finished/A@2x.png"));
  EXPECT_EQ(readFile(output_ / "A.png"), readFile(assets_ / "finished/A.png"));

  fs::remove(assets_ / "finished/A.png");
  // Only the twin is given now, so the plain picture is made from it at half the size. The 41
  // pixels give 21, and x = 20 is the last column.
  drop("finished/A@2x.png", 0x80008000, 41);  // half-clear green, of an odd size
  ASSERT_THAT(bake().errors, IsEmpty());
  EXPECT_EQ(pixel("A.png", 10, 10), 0x80008000);
  EXPECT_EQ(pixel("A.png", 20, 20), 0x80008000) << "the last column is halved with nothing beside it";

  // With the finished files gone, both densities are drawn from the sheet again.
  fs::remove_all(assets_ / "finished");
  ASSERT_THAT(bake().errors, IsEmpty());
  EXPECT_EQ(pixel("A.png", 10, 10), kRed);
  EXPECT_EQ(pixel("A@2x.png", 20, 20), kRed);
}

TEST_F(ArtTest, AFinishedFileWinsForAsLongAsItIsThere) {
  sheet("room.svg", square("A.png", "red"));
  // The folder does not matter, only the file's name. The text is no picture at all, which shows
  // that a finished file is copied without being read as one.
  write("anywhere/A.png", "an illustrator's bytes");
  ASSERT_THAT(bake().errors, IsEmpty());
  EXPECT_EQ(readFile(output_ / "A.png"), "an illustrator's bytes");

  fs::remove(assets_ / "anywhere/A.png");
  bake();
  EXPECT_EQ(pixel("A.png", 10, 10), kRed);
}

TEST_F(ArtTest, FaultsNameTheFileAndThePictureEveryTimeAndSpareTheRest) {
  // Each case gives the body of wrong.svg, the name that has to follow the file's name in the
  // message, and a part of the problem it has to tell.
  const struct {
    std::string body, name, problem;
  } kFaults[] = {
      {"<g>\n<rect>\n</g>", "line 3", "malformed"},
      {picture("A.png", "<use href='#nothing'/>"), "A.png", "no shape #nothing"},
      {picture("A.png", "<rect fill='url(#nothing)'/>"), "A.png", "no shape #nothing"},
      {picture("A.png", "<use href='gone.svg#square'/>"), "A.png", "gone.svg"},
      {picture("A.png", "<use href='#A.png'/>"), "A.png", "uses itself"},
      {square("A.png", "mauve"), "A.png", "no class mauve"},
      {square("A.png", "{paint}"), "A.png", "no column"},
      {square("Good.png", "red"), "Good.png", "also given in"},
      {picture("A.png", "<use href='#painted'/>", "data-for='paints'"), "A.png", "also given in"},
      {picture("A.png", "<use href='#painted'/>", "data-for='paints=3'"), "A.png", "no row 3"},
      {picture("A.png", "<use href='#square' x='40'/>"), "A.png", "empty"},
      {"<g data-picture='A.png'><use href='#square'/></g>", "A.png", "data-size"},
      {"<metadata id='cups'>n paint\n1</metadata>", "cups", "needs 2 cells"},
      {"<g id='cup'/><g id='cup'/>", "cup", "two shapes"},
  };
  // The good picture has a sheet of its own. When wrong.svg also gives a Good.png, in red, the
  // blue one from here must stay.
  sheet("good.svg", square("Good.png", "blue"));
  for (const auto& fault : kFaults) {
    SCOPED_TRACE(fault.body);
    sheet("wrong.svg", fault.body);
    // Removing the good picture forces each round to bake it again, beside the fault.
    fs::remove(output_ / "Good.png");
    const auto reported = ElementsAre(AllOf(HasSubstr("wrong.svg: " + fault.name), HasSubstr(fault.problem)));
    EXPECT_THAT(bake().errors, reported);
    // The second bake must report the fault again, although nothing has changed since the first.
    EXPECT_THAT(bake().errors, reported);
    EXPECT_EQ(pixel("Good.png", 10, 10), kBlue);
  }
}

TEST_F(ArtTest, ASheetThatIsBrokenForAMomentKeepsItsPictures) {
  sheet("room.svg", square("A.png", "red"));
  bake();
  sheet("room.svg", "<g>");
  // This bake fails on the sheet, but A must stay in the output. Otherwise the mended sheet would
  // have to bake it again, and the count below would not be 0.
  bake();
  sheet("room.svg", square("A.png", "red"));
  EXPECT_EQ(bake().baked, 0);
}

TEST_F(ArtTest, CopiesOnlyWellFormedParticles) {
  // The folders below particles are not kept: the file lands directly in the output.
  write("particles/kit/good.plist", "<plist><dict/></plist>");
  write("particles/bad.plist", "<plist><dict></plist>");
  EXPECT_THAT(bake().errors, ElementsAre(HasSubstr("bad.plist: line 1: malformed")));
  EXPECT_TRUE(fs::exists(output_ / "good.plist"));
  EXPECT_FALSE(fs::exists(output_ / "bad.plist"));
}

TEST_F(ArtTest, ContactSheetsTakeNamesOrFoldersInCountingOrder) {
  sheet("room.svg",
        picture("A{i}.png", "<use href='#square'/>", "data-for='i=2,10'") + square("B.png", "red"));
  bake();
  // Sorting by letters would put A10 before A2. The sharp twins are left out unless the pattern
  // asks for them with an @.
  EXPECT_THAT(findPictures({"A*"}, output_), ElementsAre(output_ / "A2.png", output_ / "A10.png"));
  EXPECT_THAT(findPictures({"A2@*"}, output_), ElementsAre(output_ / "A2@2x.png"));
  // A folder takes all that is in it, twins included: three pictures make six files. Its path is
  // used as it stands, whatever the second argument says.
  EXPECT_EQ(findPictures({output_.string()}, "elsewhere").size(), 6u);
  EXPECT_THROW(findPictures({"C*"}, output_), BakeError);

  writeContactSheet(findPictures({"B"}, output_), 0, output_ / "contact.png");
  EXPECT_EQ(pixel("contact.png", 20, 48), kRed);
}

TEST(Placeholders, FillInColumnsDefaultsAndSums) {
  const Values values{{"n", "3"}, {"paint", "red"}};
  // A column that exists wins over the default after the bar, and the default is used only for a
  // missing one.
  EXPECT_EQ(fillIn("{paint} {paint|blue} {trim|none}", values), "red red none");
  // With n = 3 the sums are (3 - 1) * 6 + 1 = 13, 3 / 2 = 1.5 with its fraction kept, and 7 % 3 =
  // 1. Angles are in degrees, so -20 * sin(90) is -20. The cosine of 270 must come out as a plain
  // 0, without the tiny rest that floating point leaves.
  EXPECT_EQ(fillIn("{(n-1)*6+1} {n/2} {7 % n} {-20*sin(n*30)} {cos(270)}", values), "13 1.5 1 -20 0");
  // A large number is written out in full, not with an exponent.
  EXPECT_EQ(fillIn("{n*100000}", values), "300000");
  // In order: a sum with a word in it, a division by zero, a bracket and a brace left open,
  // nothing at all, and a function that is not known.
  for (const char* wrong : {"{paint+1}", "{n/0}", "{(n}", "{n", "{}", "{tan(n)}"}) {
    EXPECT_THROW(fillIn(wrong, values), SheetFault) << wrong;
  }
}

}  // namespace
}  // namespace bake
