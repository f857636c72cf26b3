/*
 * Checks geometry, drawing order and asset files against a bare scene. Geometry is worked out by
 * hand from small pictures of known size, with y pointing up, sprites placed by their centres and
 * children counted from their parent's lower left corner. Drawing is read from the list the game
 * prepares, as batches and quads, so no image has to be compared. The file tests write sound,
 * broken or misplaced assets into the scratch folder and read the names collected in missing.
 */
#include "engine/scroll_view.h"
#include "fixtures/bare_engine.h"

namespace daycare {
namespace {

using testing::ElementsAre;

class Space : public BareEngine {
 protected:
  Sprite& plank(Node& parent, Point at, const Look& look = {}) {
    return parent.addSprite(picture("plank.png", 100, 20), at, look);
  }
};

TEST_F(Space, ChildrenCountFromTheCornerOfTheirParentAndTurnClockwiseWithIt) {
  // The parent's corner is at (250, 290), so the child at (100, 10) lands on (350, 300), the
  // middle of the parent's right edge. Flipping mirrors the picture and leaves the child there.
  Sprite& parent = plank(scene(), {300, 300});
  Sprite& child = plank(parent, {100, 10});
  EXPECT_THAT(child.worldBox().centre(), IsAt(350, 300));

  parent.setFlippedX(true);
  EXPECT_THAT(child.worldBox().centre(), IsAt(350, 300));

  parent.setRotation(90);
  parent.setScale(2);
  // The child was 50 to the right of the parent's centre; doubled and turned clockwise, that is
  // 100 below it. The parent is now 40 wide and 200 high, which puts its box at (280, 200).
  EXPECT_THAT(child.worldBox().centre(), IsAt(300, 200));
  EXPECT_THAT(parent.toLocal({300, 200}), IsAt(100, 10));
  EXPECT_THAT(parent.box().origin, IsAt(280, 200));
}

// A picture turned by a right angle stays upright, so that it can be drawn and hidden behind like any other.
TEST_F(Space, TurnsByRightAnglesAreExact) {
  Sprite& sprite = plank(scene(), {300, 300}, {.scale = 2});
  for (const float degrees : {90.0F, 180.0F, -90.0F, 450.0F, -540.0F}) {
    sprite.setRotation(degrees);
    const Transform turned = sprite.worldTransform();
    // An odd number of quarter turns, such as 450, moves the scale from a and d to b and c. The
    // unused pair must be exactly 0, which the sine and cosine of a rounded angle would not give.
    const bool sideways = std::fmod(std::abs(degrees), 180.0F) == 90;
    EXPECT_EQ(sideways ? turned.a : turned.b, 0) << degrees;
    EXPECT_EQ(sideways ? turned.d : turned.c, 0) << degrees;
    EXPECT_EQ(std::abs(sideways ? turned.b : turned.a), 2) << degrees;
  }
  sprite.setRotation(180);
  EXPECT_THAT(sprite.worldBox().centre(), IsAt(300, 300));
  sprite.setRotation(30);
  // A clockwise turn makes b negative: -2 times the sine of 30 degrees is -1.
  EXPECT_NEAR(sprite.worldTransform().b, -1, 1e-6);
}

TEST_F(Space, ABoxHoldsItsEdgesShownOrNotAndFollowsThePicture) {
  Sprite& sprite = plank(scene(), {100, 100}, {.hidden = true});
  // The plank covers 50 to 150 by 90 to 110, so this point is its very corner. The second plank
  // starts at (150, 110) and meets it in that one point.
  EXPECT_TRUE(sprite.isUnder({{150, 110}}));
  EXPECT_FALSE(sprite.isUnder({{150.1, 110}}));
  EXPECT_TRUE(sprite.box().meets(plank(scene(), {200, 120}).box()));

  sprite.setPicture(picture("dot.png", 8, 6));
  // The box keeps its centre at (100, 100) and takes the new size: 100 - 4 and 100 - 3.
  EXPECT_EQ(sprite.box(), (Rect{{96, 97}, {8, 6}}));
}

TEST_F(Space, ALayerIsPlacedByItsCornerAndScalesAboutItsCentre) {
  Layer& layer = scene().add<Layer>(Point{10, 20});
  EXPECT_THAT(layer.toWorld({}), IsAt(10, 20));
  layer.setScale(0.5);
  // The layer is 640 by 1136, so this is its centre, which scaling leaves in place. At half size
  // the corner moves in by a quarter of each side, 160 and 284.
  EXPECT_THAT(layer.toWorld({320, 568}), IsAt(330, 588));
  EXPECT_THAT(layer.toWorld({}), IsAt(170, 304));
}

TEST_F(Space, EveryKindOfNodeStartsWithTagZero) {
  const Node* nodes[] = {&scene(),
                         &scene().add<Node>(),
                         &scene().add<Layer>(Point{}),
                         &scene().add<ColorLayer>(kWhite, 255),
                         &plank(scene(), {10, 10}),
                         &scene().add<Label>("Hello", TextStyle{}, Point{}),
                         &scene().add<ScrollView>(ScrollView::Direction::kVertical, Size{10, 10}, Point{}),
                         &scene().addParticles("none.plist")};
  for (const Node* node : nodes) EXPECT_EQ(node->tag(), 0) << typeid(*node).name();
}

TEST_F(Space, NothingIsHitInOrUnderANodeAtScaleZero) {
  Sprite& parent = plank(scene(), {100, 100}, {.scale = 0});
  Sprite& child = plank(parent, {50, 10});
  // The box has shrunk to the point being asked about, and edges count as inside, so a plain
  // comparison would report a hit.
  EXPECT_FALSE(parent.isUnder({{100, 100}}));
  EXPECT_FALSE(child.isUnder({{100, 100}}));
  EXPECT_FALSE(child.worldBox().meets(scene().box()));
  // A scale of zero cannot be inverted; the answer must still be a finite number.
  EXPECT_TRUE(std::isfinite(child.toLocal({100, 100}).x));
}

class DrawingOrder : public BareEngine {
 protected:
  Sprite& add(Node& parent, const std::string& name, const Look& look = {}) {
    return parent.addSprite(picture(name, 20, 20), {50, 50}, look);
  }

  // The pictures' names in the order they are drawn, back to front.
  std::string drawn() {
    std::string names;
    for (const DrawList::Batch& batch : game.listForDrawing().batches()) names += batch.picture->name;
    return names;
  }
};

TEST_F(DrawingOrder, IsTreeOrderWithinAGlobalZThatChildrenDoNotInherit) {
  Sprite& a = add(scene(), "a");
  Sprite& b = add(scene(), "b");
  add(a, "c", {.z = 1});
  add(a, "d", {.z = -1});
  add(a, "e");
  // A child with negative z comes before its parent, the others after it, and the whole family of
  // a comes before its sibling b.
  EXPECT_EQ(drawn(), "daecb");

  // Setting z again, even to the value it has, moves a behind its siblings in the order, so it is
  // drawn after b.
  a.setZ(0);
  EXPECT_EQ(drawn(), "bdaec");

  a.setGlobalZ(2);
  b.setGlobalZ(1);
  // The children stay at global z 0 and are drawn first, without their parent, followed by b at 1
  // and a at 2.
  EXPECT_EQ(drawn(), "decba");
}

TEST_F(DrawingOrder, HidingReachesTheChildrenButOpacityAndTintDoNot) {
  Sprite& parent = add(scene(), "a", {.opacity = 0});
  parent.setTint(kBlack);
  add(parent, "b", {.globalZ = 3});
  // At opacity 0 the parent itself is left out of the list, while its child is drawn at full
  // strength.
  ASSERT_EQ(drawn(), "b");
  const DrawList::Quad child = game.listForDrawing().quads().front();
  EXPECT_EQ(child.opacity, 255);
  EXPECT_EQ(child.tint, kWhite);

  parent.hide();
  EXPECT_EQ(drawn(), "");
}

TEST_F(DrawingOrder, AScrollViewClipsWhateverTheGlobalZ) {
  auto& view = scene().add<ScrollView>(ScrollView::Direction::kVertical, Size{55, 100}, Point{10, 10});
  add(view.content(), "a", {.globalZ = 5});
  // At height 200 this picture lies wholly outside a view 100 high and is left out. The first one
  // reaches from 40 to 60 across the edge at 55, so it is kept and clipped.
  add(view.content(), "b", {.globalZ = 5}).setPosition({50, 200});
  ASSERT_EQ(drawn(), "a");
  EXPECT_EQ(game.listForDrawing().batches().front().clip, (Rect{{10, 10}, {55, 100}}));
}

using Files = BareEngine;

TEST_F(Files, ThatAreMissingOrGarbageAreReportedAndDoNothing) {
  for (const char* name : {"junk.png", "junk.mp3", "junk.ttf"}) assets.write(name, std::string(500, 'j'));
  assets.write("cut.plist", contentsOf(baked("SleepParticle.plist")).substr(0, 300));
  // The count is far beyond what memory could hold, so the file has to be refused before room is
  // made for the particles.
  assets.write("greedy.plist",
               "<plist><dict><key>picture</key><string>a.png</string><key>count</key><real>1e12</real></"
               "dict></plist>");

  scene().addSprite("absent.png", {50, 50});
  scene().addSprite("junk.png", {50, 50});
  scene().add<Label>("Hello", TextStyle{"junk.ttf"}, Point{50, 50});
  scene().addParticles("cut.plist").restart();
  scene().addParticles("greedy.plist").restart();
  playSound("junk.mp3", Play::kLooping);
  audio().playMusic("absent.mp3");
  wait(1);

  // Each name is reported once, in the order of use.
  EXPECT_THAT(missing, ElementsAre("absent.png", "junk.png", "junk.ttf", "cut.plist", "greedy.plist",
                                   "junk.mp3", "absent.mp3"));
  EXPECT_TRUE(game.listForDrawing().quads().empty());
  EXPECT_TRUE(speaker.loopingEffects().empty());
}

TEST_F(Files, ANameInADataFileCannotLeadOutOfTheAssetFolder) {
  const ScratchFolder elsewhere;
  elsewhere.write("spark.png", contentsOf(assets / picture("spark.png", 8, 8)));
  // Leads from the asset folder up and into its neighbour, where the picture really exists. A
  // report therefore means that the name was refused, not that nothing was found.
  const std::string climbing =
      "../" + std::filesystem::path(elsewhere.path()).filename().string() + "/spark.png";
  const auto particlesOf = [&](const std::string& pictureName) {
    assets.write("sparks.plist",
                 "<plist><dict><key>picture</key><string>" + pictureName +
                     "</string><key>count</key><integer>3</integer><key>life</key><real>1</real>"
                     "</dict></plist>");
    scene().addParticles("sparks.plist").restart();
  };
  const std::string outside[] = {climbing, elsewhere / "spark.png", "sub/../" + climbing,
                                 "../../../../../etc/passwd"};
  for (const std::string& name : outside) particlesOf(name);
  // This one goes down and up again but ends inside the folder, so it is not reported.
  particlesOf("sub/../spark.png");
  EXPECT_THAT(missing, testing::ElementsAreArray(outside));
}

// A picture's size comes from its header, so that a long list opens without decoding a single thumbnail:
// these have nothing but a header.
TEST_F(Files, TwoHundredThumbnailsOpenWithoutBeingDecoded) {
  auto& list = scene().add<ScrollView>(ScrollView::Direction::kHorizontal, Size{640, 200}, Point{});
  // A different size for neighbouring numbers. Widths stay below 120 and heights at 110 or less,
  // so both fit the char that picture() takes.
  const auto sizeOf = [](int number) { return Size(20 + number % 100, 10 + number / 2); };
  std::vector<Sprite*> thumbnails;
  for (int number = 1; number <= 200; ++number) {
    const Size size = sizeOf(number);
    const std::string name = picture(numbered("Thumb_%d.png", number), static_cast<char>(size.width),
                                     static_cast<char>(size.height));
    thumbnails.push_back(&list.content().addSprite(name, {number * 120.0, 100}));
  }
  tick();
  for (int number = 1; number <= 200; ++number) {
    EXPECT_EQ(thumbnails[number - 1]->size(), sizeOf(number)) << number;
    // No texture means that the pixels have not been decoded, though the sizes above are already
    // right.
    EXPECT_EQ(game.pictures().get(thumbnails[number - 1]->file())->texture, nullptr) << number;
  }
  EXPECT_THAT(missing, testing::IsEmpty());
}

TEST_F(Files, EmptyingTheCacheSparesWhatIsShownOrAboutToBe) {
  // Nothing but the cache holds this picture, so purge() may drop it. The sprite holds shown.png,
  // and the waiting animation holds next.png before it has appeared.
  const std::weak_ptr unused = game.pictures().get(picture("unused.png", 1, 1));
  Sprite& sprite = scene().addSprite(picture("shown.png", 2, 2), {50, 50});
  sprite.run(delay(1), animate(0.1, {picture("next.png", 3, 3)}));
  game.pictures().purge();

  EXPECT_TRUE(unused.expired());
  EXPECT_EQ(game.listForDrawing().batches().at(0).picture->name, "shown.png");
  wait(2);
  EXPECT_EQ(sprite.size(), Size(3, 3));
}

TEST_F(Files, AScreenOfMorePixelsTakesSharpTwinsAtThePlainSize) {
  // One pixel per unit or slightly more, such as 1.125, still takes the plain pictures. 1080 / 640
  // is about 1.69 and takes the sharp ones, and 3 takes no more than density 2.
  for (const auto& [pixelsPerUnit, density] :
       {std::pair{0.5, 1}, {1.0, 1}, {1.125, 1}, {1080.0 / 640, 2}, {2048.0 / 1136, 2}, {3.0, 2}}) {
    EXPECT_EQ(densityFor(pixelsPerUnit), density) << pixelsPerUnit;
  }
  picture("twins.png", 4, 3);
  picture("twins@2x.png", 8, 6);
  picture("single.png", 5, 5);  // a finished picture that came without a twin
  // Reports to the same fixture as the game's own cache, so both write to missing.
  PictureCache sharp(assets.path(), 2, *this);
  for (PictureCache* cache : {&game.pictures(), &sharp}) {
    const PictureRef twins = cache->get("twins.png");
    // The twin's 8 by 6 pixels at density 2 make the same 4 by 3 units as the plain picture, so a
    // layout does not depend on the screen.
    EXPECT_EQ(twins->size, Size(4, 3));
    EXPECT_EQ(twins->density, cache->density());
    EXPECT_EQ(cache->miniature("twins.png")->pixels(), twins->pixels());
    EXPECT_EQ(cache->get("single.png")->density, 1);
    EXPECT_EQ(cache->get("single.png")->size, Size(5, 5));
  }
  EXPECT_EQ(game.pictures().get("twins.png")->pixels(), Size(4, 3)) << "the plain screen loads the plain one";
  sharp.get("absent.png");
  // The missing twin of single.png is no fault, and absent.png is reported once, under its plain
  // name.
  EXPECT_THAT(missing, ElementsAre("absent.png"));
}

TEST_F(Files, ParticlesAreOneBatchStayBehindAndDieOut) {
  picture("spark.png", 8, 8);
  assets.write("sparks.plist", R"(<plist><dict><key>picture</key><string>spark.png</string>
      <key>count</key><integer>30</integer><key>life</key><real>1</real></dict></plist>)");
  ParticleSystem& sparks = scene().addParticles("sparks.plist");
  sparks.restartAt({100, 100});
  wait(0.5);
  // Ends the supply but lets living particles finish. Thirty with a life of 1 s come at 30 a
  // second, so about 15 exist after half a second.
  sparks.stop();
  sparks.setPosition({500, 500});

  const DrawList& frame = game.listForDrawing();
  ASSERT_EQ(frame.batches().size(), 1);
  EXPECT_NEAR(frame.quads().size(), 15, 1);
  // The middle of two opposite corners is the particle's centre. It is still where it was born,
  // although the system has moved to (500, 500).
  EXPECT_THAT((frame.quads()[0].corners[0] + frame.quads()[0].corners[2]) * 0.5, IsAt(100, 100));
  wait(1.1);
  EXPECT_EQ(sparks.particleCount(), 0);
}

}  // namespace
}  // namespace daycare
