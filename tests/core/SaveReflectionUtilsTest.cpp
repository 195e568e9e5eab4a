#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/util/IRef.h"
#include "core/util/KAsset.h"
#include "core/util/ReflectionUtils.h"
#include "engine/scene/World.h"

using namespace KivCore;

namespace {

struct RecordBase {
    virtual ~RecordBase() = default;
    virtual std::string Name() const = 0;
};
struct First : RecordBase {
    std::string Name() const override { return "First"; }
};
struct Intermediate : RecordBase {};  // still abstract
struct Second : Intermediate {
    std::string Name() const override { return "Second"; }
};
struct Third : Second {
    std::string Name() const override { return "Third"; }
};
struct Unrelated {};
struct ConcreteBase {
    virtual ~ConcreteBase() = default;
};
struct ConcreteChild : ConcreteBase {};

using Module = TypeList<First, Intermediate, Unrelated, Second, Third, RecordBase>;

std::vector<std::string> Names(const std::vector<TypeInfo>& types) {
    std::vector<std::string> out;
    for (const auto& t : types) out.emplace_back(t.name);
    return out;
}

struct Registered {
    virtual ~Registered() = default;
    virtual int Id() const = 0;
};
template <int N>
struct RegisteredAs : Registered {
    int Id() const override { return N; }
};

struct Marker {
    virtual ~Marker() = default;
};
struct Plain : engine::Component {};
struct Marked : engine::Component, Marker {};

struct Catalog : KAsset<Catalog> {
    int entries = 0;
};

}  // namespace

TEST(SaveReflectionUtilsTest, SubtypesAreTheConcreteDescendantsInDefinitionOrder) {
    EXPECT_EQ(Names(ReflectionUtils::GetSubtypes<RecordBase>(Module{})),
              (std::vector<std::string>{"First", "Second", "Third"}));
    EXPECT_EQ(Names(ReflectionUtils::GetSubtypes<Second>(Module{})), (std::vector<std::string>{"Third"}));
    using Both = TypeList<ConcreteBase, ConcreteChild>;
    EXPECT_EQ(Names(ReflectionUtils::GetSubtypes<ConcreteBase>(Both{})),
              (std::vector<std::string>{"ConcreteChild"}));
    EXPECT_EQ(Names(ReflectionUtils::GetTypesDirect<ConcreteBase>(Both{})),
              (std::vector<std::string>{"ConcreteBase", "ConcreteChild"}));
    EXPECT_EQ(Names(ReflectionUtils::GetTypesDirect<RecordBase>(Module{})),
              (std::vector<std::string>{"First", "Second", "Third"}));
}

TEST(SaveReflectionUtilsTest, ItemsAreNewInstancesOfEverySubtype) {
    auto items = ReflectionUtils::GetItemsList<RecordBase>(Module{});
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0]->Name(), "First");
    EXPECT_EQ(items[2]->Name(), "Third");
    EXPECT_EQ((ReflectionUtils::GetItem<RecordBase, Third>())->Name(), "Third");
    EXPECT_EQ((ReflectionUtils::GetItem<RecordBase, Unrelated>()), nullptr);
}

TEST(SaveReflectionUtilsTest, RegisteredTypesFollowTheirRankThenRegistrationOrder) {
    ReflectionUtils::Register<Registered, RegisteredAs<3>>(5);
    ReflectionUtils::Register<Registered, RegisteredAs<1>>(0);
    ReflectionUtils::Register<Registered, RegisteredAs<4>>(5);
    ReflectionUtils::Register<Registered, RegisteredAs<2>>(1);
    ReflectionUtils::Register<Registered, RegisteredAs<1>>(9);  // a second registration changes nothing
    std::vector<int> ids;
    for (const auto& item : ReflectionUtils::GetRegisteredItemsList<Registered>()) ids.push_back(item->Id());
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(ReflectionUtils::GetRegisteredSubtypes<Registered>().size(), 4u);
}

TEST(SaveReflectionUtilsTest, TypeNamesDropTheirNamespace) {
    EXPECT_EQ(TypeName<First>(), "First");
    EXPECT_EQ(TypeName<engine::World>(), "World");
    EXPECT_EQ(TypeName<RegisteredAs<2>>(), "RegisteredAs<2>");
    EXPECT_EQ(TypeName<int>(), "int");
}

TEST(SaveReflectionUtilsTest, ReferenceToAWholeObjectKeepsItsFirstComponentOfTheType) {
    engine::World world;
    engine::SceneObject* object = world.CreateObject("holder");
    object->AddComponent<Plain>();
    Marked* marked = object->AddComponent<Marked>();
    object->AddComponent<Marked>();

    IRef<Marker> ref(object);
    EXPECT_EQ(ref.I(), nullptr);
    ref.OnValidate();
    EXPECT_EQ(ref.I(), marked);
    ref.OnValidate();  // already a Marker: unchanged
    EXPECT_EQ(ref.I(), marked);
    EXPECT_TRUE(ref);

    engine::SceneObject* bare = world.CreateObject("bare");
    bare->AddComponent<Plain>();
    IRef<Marker> none(bare);
    none.OnValidate();
    EXPECT_FALSE(none);

    Plain* plain = bare->GetComponent<Plain>();
    IRef<Marker> other(plain);
    other.OnValidate();  // a component that is not a Marker stays as it is
    EXPECT_TRUE(other);
    EXPECT_EQ(other.I(), nullptr);
}

TEST(SaveReflectionUtilsTest, DataAssetBaseAddsNoState) {
    Catalog c;
    c.entries = 2;
    EXPECT_STREQ(ScriptablePathRoot, "KivData/");
    EXPECT_TRUE((std::is_base_of_v<KAsset<Catalog>, Catalog>));
}
