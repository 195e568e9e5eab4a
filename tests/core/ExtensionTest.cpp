/*
 * Exercises the small helpers for lists, vectors, colours, transforms and components, with
 * emphasis on their edge cases: ties, empty input, missing anchors and unknown names. List, vector
 * and colour helpers are tested on plain values, while transform and component helpers get a fresh
 * World per test. The random helpers draw from a generator shared by the whole process, so these
 * tests either assert what holds for any draw or set the seed first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/util/ColorExtension.h"
#include "core/util/ComponentExtension.h"
#include "core/util/ListExtension.h"
#include "core/util/RestrictAttribute.h"
#include "core/util/TransformExtension.h"
#include "core/util/VectorExtension.h"
#include "engine/physics/Layers.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "tests/support/LogRecorder.h"

using namespace KivCore;
using engine::Vec2;
using engine::Vec3;

namespace {

// Keeps the pairs in the order written, which matters because the nearest-key lookup settles ties
// by position.
KeyValueDict<int, int> Pairs(std::initializer_list<std::pair<int, int>> pairs) {
    KeyValueDict<int, int> d;
    for (auto [k, v] : pairs) d.keyValuePairs.push_back(std::make_shared<KeyValue<int, int>>(k, v));
    return d;
}

// Catches by the standard base class, so the library's own index errors must derive from
// std::out_of_range to be seen here. An exception of another type passes through and fails the
// calling test.
template <class F>
std::string OutOfRangeMessage(F&& f) {
    try {
        f();
    } catch (const std::out_of_range& e) {
        return e.what();
    }
    return "no error";
}

// Compares axis by axis with a tolerance, since positions that went through parent transforms or a
// normalised axis carry rounding errors.
void ExpectVec(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

// Has no data or behaviour, so tests tell instances apart by pointer alone.
struct Marker : engine::Component {};

}  // namespace

TEST(ListExtensionTest, FindNearestDictElement) {
    EXPECT_EQ(ListExtension::FindNearestDictElement(5, Pairs({{4, 1}, {6, 2}})), 1);
    // Keys 6 and 4 are both 1 away from 5, so the pair listed first wins: value 2 here, value 1 in
    // the order above.
    EXPECT_EQ(ListExtension::FindNearestDictElement(5, Pairs({{6, 2}, {4, 1}})), 2);
    // With no pairs the result is a value-initialised int, not an error.
    EXPECT_EQ(ListExtension::FindNearestDictElement(5, Pairs({})), 0);
    EXPECT_EQ(ListExtension::FindNearestDictElement(5, Pairs({{3, 1}, {5, 7}, {6, 2}})), 7);
    // Far-apart keys: the distances overflow 32 bits.
    EXPECT_EQ(ListExtension::FindNearestDictElement(-2000000000, Pairs({{2000000000, 1}, {-1, 2}})), 2);
    // The distance is 2147483646 + 2147483648 = 4294967294, more than an int can hold, yet the
    // only pair must still be found. A search that starts from INT_MAX as its best distance would
    // miss it. The key is written as a subtraction because 2147483648 does not fit in an int
    // literal.
    EXPECT_EQ(ListExtension::FindNearestDictElement(-2147483647 - 1, Pairs({{2147483646, 9}})), 9);
}

TEST(ListExtensionTest, EmptyListsRaiseListIsEmpty) {
    std::vector<int> empty;
    EXPECT_EQ(OutOfRangeMessage([&] { ListExtension::RandomItem(empty); }), "List is Empty");
    EXPECT_EQ(OutOfRangeMessage([&] { ListExtension::RandomItemExclude(empty); }), "List is Empty");
    EXPECT_EQ(OutOfRangeMessage([&] { ListExtension::RandomItemRemove(empty); }), "List is Empty");
    // The message checks above accept any std::out_of_range; this one fixes the concrete type as
    // well.
    EXPECT_THROW(ListExtension::RandomItem(empty), IndexOutOfRangeError);
}

TEST(ListExtensionTest, RandomPicks) {
    const std::vector<int> one{7};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(ListExtension::RandomItem(one), 7);
    std::vector<int> list{1, 2, 3, 4};
    for (int i = 0; i < 50; ++i)
        EXPECT_NE(ListExtension::RandomItemExclude(list, [](int v) { return v != 3; }), 4);
    // The predicate names the items to leave out, so v != 3 leaves only the 3. Fifty draws make it
    // next to impossible for a pick that ignores the predicate to pass by luck.
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(ListExtension::RandomItemExclude(list, [](int v) { return v != 3; }), 3);
    // Everything excluded: still returns an element rather than looping.
    int anything = ListExtension::RandomItemExclude(list, [](int) { return true; });
    // No element is favoured when all are excluded, so the test accepts each of the four.
    EXPECT_TRUE(anything >= 1 && anything <= 4);
}

TEST(ListExtensionTest, RandomItemRemoveTakesOneEqualElement) {
    std::vector<int> list{5, 5, 6};
    int removed = ListExtension::RandomItemRemove(list);
    EXPECT_EQ(list.size(), 2u);
    // If a 5 was drawn, {5, 6} is left with one 5; if the 6 was drawn, {5, 5} is left with no 6.
    // Removing by value throughout the list would instead leave a single element in the first
    // case.
    EXPECT_EQ(std::count(list.begin(), list.end(), removed), removed == 5 ? 1 : 0);
}

TEST(ListExtensionTest, ShuffleKeepsTheElementsAndFollowsTheSeed) {
    std::vector<int> list(20);
    for (int i = 0; i < 20; ++i) list[static_cast<size_t>(i)] = i;
    // Seeding the default generator twice with the same number shows that Shuffle takes its
    // randomness from there and from nowhere else. The generator is shared, so code that runs
    // later continues from the state left here.
    engine::Random::Default().Seed(42);
    auto a = list;
    ListExtension::Shuffle(a);
    engine::Random::Default().Seed(42);
    auto b = list;
    ListExtension::Shuffle(b);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, list);
    // Sorting gives back 0 to 19 only if no element was lost or duplicated.
    std::sort(a.begin(), a.end());
    EXPECT_EQ(a, list);
    std::vector<int> single{1};
    ListExtension::Shuffle(single);
    EXPECT_EQ(single, std::vector<int>{1});
}

TEST(ListExtensionTest, Insertions) {
    std::vector<int> list{1, 2, 3};
    // Step by step: {0, 1, 2, 3}, then 9 before the 3 gives {0, 1, 2, 9, 3}, then 8 after the 1
    // gives the list expected below.
    ListExtension::AddToFront(list, 0);
    ListExtension::AddBeforeOf(list, 3, 9);
    ListExtension::AddAfterOf(list, 1, 8);
    EXPECT_EQ(list, (std::vector<int>{0, 1, 8, 2, 9, 3}));
    ListExtension::AddAfterOf(list, 42, 7);  // missing: goes to the front
    EXPECT_EQ(list.front(), 7);
    // The two helpers treat a missing anchor differently: AddAfterOf inserts at the front,
    // AddBeforeOf throws. The copy shows that the failed call changed nothing.
    auto before = list;
    EXPECT_THROW(ListExtension::AddBeforeOf(list, 42, 5), ArgumentOutOfRangeError);
    EXPECT_EQ(list, before);
}

TEST(ListExtensionTest, PrintWritesOneLogLine) {
    testsupport::LogRecorder log;
    ListExtension::Print(std::vector<int>{}, "empty ");
    ListExtension::Print(std::vector<int>{1, 2}, "ints ");
    ListExtension::Print(std::vector<std::string>{"a"}, "");
    // Floats print in their short form, 0.1 and 2, without trailing zeros.
    ListExtension::Print(std::vector<float>{0.1f, 2}, "f");
    // ASSERT stops the test here on a wrong count, so the indexing below cannot run past the end.
    ASSERT_EQ(log.Lines().size(), 4u);
    EXPECT_EQ(log.Lines()[0].text, "empty []");
    EXPECT_EQ(log.Lines()[1].text, "ints [1, 2]");
    EXPECT_EQ(log.Lines()[2].text, "[a]");
    EXPECT_EQ(log.Lines()[3].text, "f[0.1, 2]");
}

TEST(VectorExtensionTest, ComponentEdits) {
    // Each expectation starts again from {1, 2, 3}, so an edit must return a changed copy and
    // leave v alone.
    Vec3 v{1, 2, 3};
    EXPECT_EQ(VectorExtension::XY(v), Vec2(1, 2));
    EXPECT_EQ(VectorExtension::WithX(v, 9), Vec3(9, 2, 3));
    EXPECT_EQ(VectorExtension::WithY(v, 9), Vec3(1, 9, 3));
    EXPECT_EQ(VectorExtension::WithZ(v, 9), Vec3(1, 2, 9));
    EXPECT_EQ(VectorExtension::WithAddX(v, 1), Vec3(2, 2, 3));
    EXPECT_EQ(VectorExtension::WithAddY(v, 1), Vec3(1, 3, 3));
    EXPECT_EQ(VectorExtension::WithAddZ(v, 1), Vec3(1, 2, 4));
    Vec2 w{1, 2};
    EXPECT_EQ(VectorExtension::WithX(w, 5), Vec2(5, 2));
    EXPECT_EQ(VectorExtension::WithY(w, 5), Vec2(1, 5));
    // On a Vec2 this widens the result to a Vec3, unlike the other Vec2 edits here.
    EXPECT_EQ(VectorExtension::WithZ(w, 5), Vec3(1, 2, 5));
    EXPECT_EQ(VectorExtension::WithAddX(w, 1), Vec2(2, 2));
    EXPECT_EQ(VectorExtension::WithAddY(w, 1), Vec2(1, 3));
}

TEST(VectorExtensionTest, ClosestAndNearestPoints) {
    std::vector<Vec3> others{{5, 0, 0}, {1, 1, 0}, {-1, 1, 0}};
    EXPECT_EQ(VectorExtension::GetClosest({0, 0, 0}, others), Vec3(1, 1, 0));  // first of ties
    EXPECT_EQ(VectorExtension::GetClosest({0, 0, 0}, std::vector<Vec3>{}), Vec3(0, 0, 0));
    // The last argument says whether the axis already has unit length. With false, {2, 0, 0} is
    // normalised first and the projection is {3, 0, 0}.
    ExpectVec(VectorExtension::NearestPointOnAxis({2, 0, 0}, {3, 4, 5}, false), {3, 0, 0});
    // With true the axis is used as given: the dot product is 2 * 3 = 6, and 6 * {2, 0, 0} gives x
    // = 12. Callers must pass true only for unit axes.
    ExpectVec(VectorExtension::NearestPointOnAxis({2, 0, 0}, {3, 4, 5}, true), {12, 0, 0});
    // A zero axis has no direction; the result is zero, not the NaN that dividing by its length
    // would give.
    ExpectVec(VectorExtension::NearestPointOnAxis({0, 0, 0}, {3, 4, 5}, false), {0, 0, 0});
    // The arguments are direction, point, then a point on the line. The offset {1, 4, 0} projects
    // to 4 along y, and {1, 1, 1} plus that is {1, 5, 1}.
    ExpectVec(VectorExtension::NearestPointOnLine({0, 3, 0}, {2, 5, 1}, {1, 1, 1}, false), {1, 5, 1});
}

TEST(ColorExtensionTest, Colorize) {
    EXPECT_EQ(ColorExtension::Colorize("Hi", engine::Color(1, 0, 0, 1)), "<color=#FF0000FF>Hi</color>");
    // Channels are clamped to 0..1 before conversion, so 2 becomes FF and -1 becomes 00. 0.5 * 255
    // = 127.5 rounds up to 128, hex 80.
    EXPECT_EQ(ColorExtension::Colorize("Hi", engine::Color(2, -1, 0.5f, 0)), "<color=#FF008000>Hi</color>");
    EXPECT_EQ(ColorExtension::Colorize("Hi", ColorStatic::GreenKey), "<color=green>Hi</color>");
    // A colour given as text goes into the tag as it stands, without being expanded to eight
    // digits.
    EXPECT_EQ(ColorExtension::Colorize("Hi", "#123"), "<color=#123>Hi</color>");
}

TEST(TransformExtensionTest, ParentingAndResets) {
    engine::World world;
    auto* root = world.CreateObject("root");
    auto* a = world.CreateObject("a");
    auto* b = world.CreateObject("b");
    root->GetTransform().SetPosition({10, 0, 0});
    a->GetTransform().SetPosition({1, 2, 3});
    auto* marker = b->AddComponent<Marker>();
    std::vector<engine::SceneObject*> objects{a};
    std::vector<engine::Component*> components{marker};
    TransformExtension::AddChildren(root->GetTransform(), objects);
    // The component overload parents the object that owns the component, here b.
    TransformExtension::AddChildren(root->GetTransform(), components);
    EXPECT_EQ(a->Parent(), root);
    EXPECT_EQ(b->Parent(), root);
    // Parenting keeps the world position, so under a root at x = 10 the local x of a becomes -9.
    ExpectVec(a->GetTransform().Position(), {1, 2, 3});

    auto* grandchild = world.CreateObject("g", a);
    grandchild->GetTransform().SetLocalPosition({1, 1, 1});
    // The reset writes world positions: zeroing the local one would put a at x = 10. Without
    // recursion the grandchild keeps its local {1, 1, 1} and just moves along with a.
    TransformExtension::ResetChildPositions(root->GetTransform(), false);
    ExpectVec(a->GetTransform().Position(), {0, 0, 0});
    ExpectVec(grandchild->GetTransform().Position(), {1, 1, 1});
    TransformExtension::ResetChildPositions(root->GetTransform(), true);
    ExpectVec(grandchild->GetTransform().Position(), {0, 0, 0});

    root->GetTransform().SetLocalScale({2, 2, 2});
    root->GetTransform().SetLocalRotation(engine::Quat::Euler(0, 0, 30));
    TransformExtension::ResetLocal(root->GetTransform());
    EXPECT_EQ(root->GetTransform().LocalPosition(), Vec3(0, 0, 0));
    EXPECT_EQ(root->GetTransform().LocalRotation(), engine::Quat::Identity());
    EXPECT_EQ(root->GetTransform().LocalScale(), Vec3(1, 1, 1));

    // Each setter changes one axis and must keep the other two, which is why the result is checked
    // only after all three.
    TransformExtension::SetX(a->GetTransform(), 4);
    TransformExtension::SetY(a->GetTransform(), 5);
    TransformExtension::SetZ(a->GetTransform(), 6);
    ExpectVec(a->GetTransform().Position(), {4, 5, 6});
}

TEST(TransformExtensionTest, ChildLayers) {
    engine::World world;
    auto* root = world.CreateObject("root");
    auto* child = world.CreateObject("c", root);
    auto* grandchild = world.CreateObject("g", child);
    // The root keeps its own layer in either mode, and without recursion the change stops at
    // direct children.
    TransformExtension::SetChildLayersHelper(root->GetTransform(), 3, false);
    EXPECT_EQ(root->layer, 0);
    EXPECT_EQ(child->layer, 3);
    EXPECT_EQ(grandchild->layer, 0);
    // The name has to be registered before the lookup below can turn it into layer 5.
    engine::Layers::SetName(5, "Balls");
    TransformExtension::SetChildLayers(root->GetTransform(), "Balls", true);
    EXPECT_EQ(child->layer, 5);
    EXPECT_EQ(grandchild->layer, 5);
    // An unknown name leaves the layers as they were instead of resetting them to 0.
    TransformExtension::SetChildLayers(root->GetTransform(), "NoSuchLayer", true);
    EXPECT_EQ(child->layer, 5);
}

TEST(TransformExtensionTest, CloserEdge) {
    engine::World world;
    auto* cam = world.CreateObject("camera")->AddComponent<engine::Camera>();
    engine::Vec2 screen = cam->ScreenSize();
    int w = static_cast<int>(screen.x), h = static_cast<int>(screen.y);
    auto* object = world.CreateObject("o");
    // The result is 1 when the bottom edge is closer and -1 when the top edge is.
    object->GetTransform().SetPosition({0, -1, 0});
    EXPECT_EQ(TransformExtension::CloserEdge(object->GetTransform(), *cam, w, h), 1);
    object->GetTransform().SetPosition({0, 1, 0});
    EXPECT_EQ(TransformExtension::CloserEdge(object->GetTransform(), *cam, w, h), -1);
    object->GetTransform().SetPosition({3, 0, 0});  // equally near: bottom
    EXPECT_EQ(TransformExtension::CloserEdge(object->GetTransform(), *cam, w, h), 1);
}

TEST(ComponentExtensionTest, GetOrAddAndHas) {
    engine::World world;
    auto* object = world.CreateObject("o");
    auto* marker = object->AddComponent<Marker>();
    EXPECT_TRUE(SceneObjectExtension::HasComponent<Marker>(*object));
    EXPECT_EQ(ComponentExtension::GetOrAddComponent<Marker>(*marker), marker);
    EXPECT_EQ(SceneObjectExtension::GetOrAddComponent<Marker>(*object), marker);
    // Adding makes a second instance even though the object already has one; only the GetOrAdd
    // form reuses.
    auto* second = ComponentExtension::AddComponent<Marker>(*marker);
    EXPECT_NE(second, marker);
    world.Destroy(marker);
    world.Destroy(second);
    // Both markers had to be destroyed for this to be false. Destroyed components stop counting at
    // once, with no FlushDestroyed call in between.
    EXPECT_FALSE(ComponentExtension::HasComponent<Marker>(*marker));
    auto* fresh = SceneObjectExtension::GetOrAddComponent<Marker>(*object);
    EXPECT_NE(fresh, nullptr);
    EXPECT_TRUE(SceneObjectExtension::HasComponent<Marker>(*object));
    RestrictAttribute restrict(typeid(Marker));
    EXPECT_EQ(restrict.RequiredType, std::type_index(typeid(Marker)));
}
