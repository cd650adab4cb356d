/*
 * Resolves dotted paths such as "size.height" against described types and then reads or writes
 * values through the resulting chain of members. The types declared first give the tests one of
 * each case: plain records, a conversion between two of them, a handle to another object, a
 * property with a setter and a derived class. They are described and registered by constants at
 * namespace scope, before the tests look anything up. The write tests show which values are
 * converted, which are stored as they are and which are refused.
 */
#include "game/reflection/MemberInfo.h"

#include <gtest/gtest.h>

#include "engine/core/reflection/Node.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel::Reflection {
namespace {

/// Metres, which content may give as a plain number of centimetres.
struct Metres {
    static void Describe(Engine::TypeBuilder<Metres>& type) { type.Field("value", &Metres::value); }

    float value = 0.0f;
};

struct Centimetres {
    static void Describe(Engine::TypeBuilder<Centimetres>& type) { type.Field("value", &Centimetres::value); }

    // Divides by 100, so 150 centimetres become 1.5 metres.
    explicit operator Metres() const { return {value / 100.0f}; }

    float value = 0.0f;
};

// Defining this constant is what declares the conversion to the engine; the operator alone is not
// visible to code that handles boxed values.
const Engine::ImplicitConversion<Centimetres, Metres> c_CentimetresToMetres;

struct Size {
    static void Describe(Engine::TypeBuilder<Size>& type) {
        type.Field("height", &Size::height);
        type.Field("width", &Size::width);
    }

    Metres height;
    float width = 0.0f;
};

class Shelf;

// Holds a record by value and another shelf by handle, so a path can pass through both kinds:
// writing beyond the record meets a copy, while following the handle reaches the other object
// itself.
class Shelf : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<Shelf>& type) {
        type.Field("size", &Shelf::size);
        type.Field("below", &Shelf::below);
        type.Property("label", &Shelf::Label, &Shelf::SetLabel);
    }

    const std::string& Label() const { return m_Label; }
    // The brackets make a write through the setter visible, since a value stored directly would
    // lack them.
    void SetLabel(const std::string& label) { m_Label = "[" + label + "]"; }

    Size size;
    Engine::Ref<Shelf> below;

private:
    std::string m_Label;
};

// Adds nothing to its base; it is here to be a derived type whose handle is written to a member of
// the base type.
class TopShelf : public Shelf {
public:
    // If this were left out, TopShelf::Describe would name the inherited function, which takes a
    // builder for Shelf.
    static void Describe(Engine::TypeBuilder<TopShelf>& /*type*/) {}
};

const Engine::Registered<Shelf> c_ShelfType("Testing.Shelf");
const Engine::Registered<TopShelf> c_TopShelfType("Testing.TopShelf");

using MemberInfoTest = Testing::EngineFixture;

TEST_F(MemberInfoTest, ResolvesEachWordToAPropertyOrAField) {
    const auto label = MemberInfo::GetMemberInfo(Engine::TypeOf<Shelf>(), "label");
    ASSERT_TRUE(label);
    EXPECT_TRUE(dynamic_cast<PropertyInfo*>(label.get()));
    // A path of one word has no further member behind it, so the chain ends at once.
    EXPECT_FALSE(label->subMemberInfo);

    // The words lead from Shelf through the handle to another Shelf, then to Size, to Metres and
    // at last to the float.
    const auto height = MemberInfo::GetMemberInfo(Engine::TypeOf<Shelf>(), "below.size.height.value");
    ASSERT_TRUE(height);
    EXPECT_TRUE(dynamic_cast<FieldInfo*>(height.get()));
    // The returned object stands for the first word, below; the type of the whole path is that of
    // the last member in its chain.
    EXPECT_EQ(&height->GetLastMember().GetCurrentMemberType(), &Engine::TypeOf<float>());

    // An unknown word gives null for the whole path, whether it comes last, as here, or first, as
    // in the next line.
    EXPECT_FALSE(MemberInfo::GetMemberInfo(Engine::TypeOf<Shelf>(), "size.depth"));
    EXPECT_FALSE(MemberInfo::GetMemberInfo(Engine::TypeOf<Shelf>(), "depth.size"));
}

TEST_F(MemberInfoTest, WritesConvertOnlyWhatIsNeitherTheTypeNorDerived) {
    const Engine::Ref<Engine::GameObject> object = Engine::GameObject::Create("Shelf");
    const Engine::Ref<Shelf> shelf = object->AddComponent<Shelf>();
    const Engine::Ref<TopShelf> top = object->AddComponent<TopShelf>();

    const auto label = MemberInfo::GetMemberInfo(Engine::TypeOf<Shelf>(), "label");
    label->SetValue(*shelf, Engine::Boxed::Of(std::string("Books")));
    EXPECT_EQ(*label->GetValue(*shelf).As<std::string>(), "[Books]");

    // A handle to a derived class is written as it is.
    const auto below = MemberInfo::GetMemberInfo(Engine::TypeOf<Shelf>(), "below");
    below->SetValue(*shelf, Engine::Boxed::Of(Engine::Ref<TopShelf>(top)));
    EXPECT_EQ(shelf->below.Get(), top.Get());

    // Through an object on the way, a record is converted by its declared conversion.
    const auto height = MemberInfo::GetMemberInfo(Engine::TypeOf<Shelf>(), "below.size.height");
    height->SetValue(*shelf, Engine::Boxed::Of(Metres{2.0f}));
    EXPECT_FLOAT_EQ(top->size.height.value, 0.0f);  // the size record was a copy
    const auto ownHeight = MemberInfo::GetMemberInfo(Engine::TypeOf<Shelf>(), "size.height");
    ownHeight->SetValue(*shelf, Engine::Boxed::Of(Centimetres{150.0f}));
    EXPECT_FLOAT_EQ(shelf->size.height.value, 0.0f);  // again a copy of the record on the way

    const auto size = MemberInfo::GetMemberInfo(Engine::TypeOf<Shelf>(), "size");
    Size wide;
    wide.width = 3.0f;
    // Here the record is the last member of the path, so it is stored in the shelf itself and the
    // new width stays.
    size->SetValue(*shelf, Engine::Boxed::Of(wide));
    EXPECT_FLOAT_EQ(shelf->size.width, 3.0f);

    const auto recordHeight = MemberInfo::GetMemberInfo(Engine::TypeOf<Size>(), "height");
    Engine::Boxed record = Engine::Boxed::Of(Size{});
    // The boxed record is the target itself and height is a direct member of it, so the converted
    // 1.5 arrives where the next line reads it.
    recordHeight->SetValue(record, Engine::Boxed::Of(Centimetres{150.0f}));
    EXPECT_FLOAT_EQ(record.As<Size>()->height.value, 1.5f);

    // A number does not change its type on the way: the write refuses it.
    const auto widthField = MemberInfo::GetMemberInfo(Engine::TypeOf<Shelf>(), "size.width");
    // The literal 3 is boxed as an int while the field is a float, and no conversion from int to
    // float is applied.
    EXPECT_THROW(widthField->SetValue(*shelf, Engine::Boxed::Of(3)), Engine::DataError);
}

}  // namespace
}  // namespace Quorvel::Reflection
