/*
 * Takes messages apart into nested lists and puts them together again, in both the typed and the
 * batched body format. A message becomes four lists, with its identifiers at index 0 and its body
 * at index 2, and a reader must pop the body in the order in which it was pushed. The format,
 * checksum and enumeration width are settings shared by all messages, so a test sets them before
 * it builds a list. Damaged lists should lead to a default value or a null message, often with a
 * log entry. The last part sends values from a message to a state of a user's game.
 */
#include <gmock/gmock.h>

#include "engine/core/reflection/Enum.h"
#include "framework/context/messages/CommonMessage.h"
#include "framework/context/messages/GameMessage.h"
#include "framework/context/messages/MessageBuilder.h"
#include "framework/serialization/CollectionSerializer.h"
#include "framework/serialization/TypedBinarySerializer.h"
#include "tests/framework/context/ContextFixture.h"
#include "tools/gallery/framework/extras/context/CheerMessage.h"
#include "tools/gallery/framework/extras/context/ScoreMessage.h"

namespace ZADidaz::Context::Message {
namespace {

using Const::ENetDirection;

/// A body written value by value in the order of a table, for reading back with the same pops.
struct MixedMessage : CommonMessage {
    // Each value goes through the same push call that real messages use, so batching and type
    // changes apply to it as well.
    void PushMessage(ArrayList& body) override {
        for (const Value& value : Pushed) {
            PushObject(body, value);
        }
    }

    std::vector<Value> Pushed;
};

class MessageTest : public ContextFixture {
protected:
    std::shared_ptr<MixedMessage> Mixed(std::vector<Value> values) {
        auto message = MakeQBObject<MixedMessage>();
        message->Pushed = std::move(values);
        return message;
    }

    /// The body's values by kind and content, since arrays compare by identity.
    static std::vector<std::string> Body(const ArrayListPtr& messageList) { return Shape(*(*messageList)[2].List()); }

    static std::vector<std::string> Shape(const ArrayList& values) {
        std::vector<std::string> shape;
        for (const Value& value : values) {
            // The kind stands in front because the JSON alone cannot tell a byte 1 from an integer
            // 1.
            const std::string json = Data::CollectionSerializer::ToJson(value, false).value_or("null");
            shape.push_back(Engine::EnumName(value.Kind()) + " " + json);
        }
        return shape;
    }
};

TEST_F(MessageTest, AnEmptyCommonMessageIsFourListsAndTheChecksumJoinsTheDebugList) {
    auto message = MakeQBObject<CommonMessage>();
    message->SetSenderId(0);
    // Copies the inner list out of its shared pointer, so that contents are compared and not
    // addresses.
    const auto empty = [](const ArrayListPtr& list) { return *list; };
    ArrayListPtr list = message->ToObjectList();
    ASSERT_EQ(list->size(), 4u);
    EXPECT_EQ(empty((*list)[0].List()), (ArrayList{std::int32_t{0}}));
    EXPECT_EQ(empty((*list)[1].List()), (ArrayList{std::int32_t{0}, std::int32_t{0}}));
    EXPECT_TRUE((*list)[2].List()->empty());
    EXPECT_EQ(empty((*list)[3].List()), (ArrayList{std::uint8_t{0}}));

    MessageBase::SetChecksum(true);
    list = message->ToObjectList();
    std::int32_t sum = 0;
    // The checksum is the plain sum of the bytes of the serialized body, here an empty list. It is
    // computed rather than written down, so the test does not depend on the serializer's exact
    // bytes.
    for (const std::uint8_t byte : Data::TypedBinarySerializer::ToBinary(MakeArrayList())) {
        sum += byte;
    }
    EXPECT_EQ(empty((*list)[3].List()), (ArrayList{std::uint8_t{0}, sum}));
}

TEST_F(MessageTest, TheBatchedFormatGathersNumbersAndReadsThemBackInOrder) {
    MessageBuilder::SetBinaryFormat(MessageBuilder::EBinaryFormat::NonTyped);
    auto message = MakeQBObject<Samples::CheerMessage>("bravo", 5);
    const ArrayListPtr list = message->ToObjectList();
    // The number is moved into an integer array at the front, and the text follows as a separate
    // value.
    EXPECT_EQ(Body(list), Shape({IntArray{5}, std::string("bravo")}));

    auto score = MakeQBObject<Samples::ScoreMessage>(120, 0.75f, Engine::Vector3(1, 2, 3), true);
    const ArrayListPtr scoreList = score->ToObjectList();
    // The flag true travels as the integer 1 next to the points, and the vector adds its three
    // parts after the accuracy. One array of each kind therefore carries all the values.
    EXPECT_EQ(Body(scoreList), Shape({IntArray{120, 1}, FloatArray{0.75f, 1, 2, 3}}));
    auto read = MakeQBObject<Samples::ScoreMessage>();
    read->Rebuild(*scoreList);
    EXPECT_EQ(read->Points(), 120);
    EXPECT_FLOAT_EQ(read->Accuracy(), 0.75f);
    EXPECT_EQ(read->Spot(), Engine::Vector3(1, 2, 3));
    EXPECT_TRUE(read->Golden());
    EXPECT_TRUE(Errors().empty());
}

TEST_F(MessageTest, ABodysOwnArrayIsNeverTakenForAnEmptyBatchBuffer) {
    MessageBuilder::SetBinaryFormat(MessageBuilder::EBinaryFormat::NonTyped);
    const IntArray ownInts{7, 8};
    const FloatArray ownFloats{0.5f};
    struct Case {
        std::vector<Value> pushed;
        ArrayList body;
    };
    // Gathered integers come first, then gathered floats. An empty array is put in front when the
    // body's own array would otherwise stand where a buffer is expected. {7, 8} alone therefore
    // gets an empty integer array, but 1.5 followed by {7, 8} needs none, since no integer buffer
    // can come after a float buffer. A body with just text gets no buffer at all.
    const std::vector<Case> cases{
        {{std::int32_t{4}, ownFloats}, {IntArray{4}, FloatArray{}, ownFloats}},
        {{ownInts}, {IntArray{}, ownInts}},
        {{ownFloats}, {FloatArray{}, ownFloats}},
        {{ownInts, ownFloats}, {IntArray{}, ownInts, ownFloats}},
        {{1.5f, ownInts}, {FloatArray{1.5f}, ownInts}},
        {{std::string("x")}, {std::string("x")}},
    };
    for (const Case& test : cases) {
        const ArrayListPtr list = Mixed(test.pushed)->ToObjectList();
        EXPECT_EQ(Body(list), Shape(test.body));

        // The reader takes the leading buffers, and hands the body's own arrays back untouched.
        auto reader = MakeQBObject<MixedMessage>();
        // This must come before the pops: it lifts the leading buffers off and sets the reading
        // position behind them.
        reader->PreMessagePop((*list)[2].List());
        for (const Value& value : test.pushed) {
            // Loose numbers are skipped, as they sit in the buffers and do not move the position
            // of the arrays.
            if (value.Kind() == Value::EKind::IntArray) {
                EXPECT_EQ(reader->PopObject<IntArray>((*list)[2].List()), ownInts);
            } else if (value.Kind() == Value::EKind::FloatArray) {
                EXPECT_EQ(reader->PopObject<FloatArray>((*list)[2].List()), ownFloats);
            }
        }
    }
    EXPECT_TRUE(Errors().empty());
}

TEST_F(MessageTest, TypedReadsMustMatchThePushedType) {
    const ArrayListPtr list = Mixed({true, 0.1, std::int32_t{9}})->ToObjectList();
    const ArrayListPtr body = (*list)[2].List();
    // In this format values stay separate but are narrowed: true becomes the byte 1 and the double
    // 0.1 becomes a float, while the integer is kept.
    EXPECT_EQ(*body, (ArrayList{std::uint8_t{1}, 0.1f, std::int32_t{9}}));

    auto reader = MakeQBObject<MixedMessage>();
    reader->PreMessagePop(body);
    EXPECT_TRUE(reader->PopObject<bool>(body));
    // The lost precision does not come back, so the expected value is 0.1f widened and not 0.1.
    EXPECT_DOUBLE_EQ(reader->PopObject<double>(body), static_cast<double>(0.1f));
    // The integer 9 is not a byte, so the read fails, yet it still uses up the value. The next pop
    // therefore complains about index 3.
    EXPECT_FALSE(reader->PopObject<bool>(body));
    EXPECT_TRUE(Logged("PopObjectNonBatched: couldn't pop bool. Expected byte value, got"));
    EXPECT_EQ(reader->PopObject<std::int32_t>(body), 0);
    EXPECT_TRUE(Logged("Trying to pop object of type 'Int32' at idx 3 but list contains 3 objects"));

    // Preparing the same body again moves the reader back to its start.
    reader->PreMessagePop(body);
    ClearLog();
    // The first value is a byte. Reading it as an integer gives 0 and logs no error, unlike the
    // failed bool read above.
    EXPECT_EQ(reader->PopObject<std::int32_t>(body), 0);
    EXPECT_TRUE(Errors().empty());
    EXPECT_EQ(reader->PopObject<std::int32_t>(MakeArrayList()), 0);
    EXPECT_TRUE(Logged("but list contains 0 objects"));
    // Empty and null lists are reported with different texts, and both give the default value
    // instead of throwing.
    EXPECT_EQ(reader->PopObject<std::int32_t>(nullptr), 0);
    EXPECT_TRUE(Logged("but list is null"));
}

TEST_F(MessageTest, EnumerationsTravelAsSmallIntegers) {
    enum class EMember { Zero, One };
    EXPECT_EQ(MessageBuilder::UncastEnumAsInt(std::int16_t{-1}), -1);
    // -1 is passed through although no member has it, while other undefined values such as -5
    // become Zero.
    EXPECT_EQ(static_cast<int>(MessageBuilder::UncastEnum<EMember>(std::int16_t{-1})), -1);
    EXPECT_EQ(MessageBuilder::UncastEnum<EMember>(std::int16_t{-5}), EMember::Zero);
    EXPECT_EQ(MessageBuilder::UncastEnum<EMember>(std::uint8_t{1}), EMember::One);
    // A float is refused with -1, the same number that a valid -1 gives, so only the log tells the
    // two apart.
    EXPECT_EQ(MessageBuilder::UncastEnumAsInt(2.0f), -1);
    EXPECT_TRUE(Logged("UncastEnumAsInt: argument's type is neither byte, nor short, nor int"));

    EXPECT_EQ(MessageBuilder::CastEnum(ENetDirection::Stored, Const::EIntType::Byte), Value(std::uint8_t{3}));
    EXPECT_EQ(MessageBuilder::CastEnum(ENetDirection::Stored, Const::EIntType::Short), Value(std::int16_t{3}));
    // The width decides the type of the stored number. A width outside the enumeration gives a
    // null value and a log entry.
    EXPECT_TRUE(MessageBuilder::CastEnum(ENetDirection::Stored, static_cast<Const::EIntType>(7)).IsNull());
    EXPECT_TRUE(Logged("CastEnum: unhandled type - 7 - Stored"));

    MessageBuilder::SetDefaultEnumType(Const::EIntType::Byte);
    auto message = MakeQBObject<Samples::CheerMessage>("hey", 1);
    message->SetNetDirection(ENetDirection::NotStored);
    const ArrayListPtr list = message->ToObjectList();
    // With the default width set to Byte, both identifiers are written as bytes. Recreating the
    // message must accept that width too, and the direction has to survive the trip.
    EXPECT_EQ(*(*list)[0].List(), (ArrayList{std::uint8_t{0}, std::uint8_t{0}}));
    const auto rebuilt = MessageBuilder::RecreateMessage(list.get());
    ASSERT_TRUE(rebuilt);
    EXPECT_EQ(rebuilt->NetDirection(), ENetDirection::NotStored);
}

TEST_F(MessageTest, OnlyAListOfAKnownKindWithARecreatorIsRecreated) {
    // Builds a list of the right outer shape, four entries long, so that the identifiers alone
    // decide the outcome.
    const auto ids = [](ArrayList values) {
        return MakeArrayList(
            {std::make_shared<ArrayList>(std::move(values)), MakeArrayList(), MakeArrayList(), MakeArrayList()});
    };
    struct Case {
        ArrayListPtr list;
        const char* logged;
    };
    // The first identifier picks the kind of message and the second the message within that kind.
    // Kind 3 is refused straight away, while kind 0 is accepted and the fault is found at index 1,
    // be it a missing, undefined or non-numeric value. A null text means that only the refusal is
    // checked.
    const std::vector<Case> refused{
        {ids({std::int32_t{3}, std::int32_t{0}}), nullptr},
        {ids({}), nullptr},
        {MakeArrayList({std::string("not ids")}), nullptr},
        {MakeArrayList(), "MessageBuilder.RecreateMessage - vals is null or empty"},
        {ids({std::int32_t{0}}), "No new Id to read, unable to rebuild message: 1 / 1 - [[0], [], [], []]"},
        {ids({std::int32_t{0}, std::int32_t{-4}}), "the given ID is not an enum value (Int32) at idx(1)"},
        {ids({std::int32_t{0}, std::string("a")}), "the given ID is not an enum value (String) at idx(1)"},
    };
    for (const Case& test : refused) {
        ClearLog();
        EXPECT_FALSE(MessageBuilder::RecreateMessage(test.list.get()));
        if (test.logged) {
            EXPECT_TRUE(Logged(test.logged)) << test.logged;
        }
    }

    // The call returns a reference to the stored recreator, so it can be cleared here. The list
    // below is well formed, but nothing is left that could build its message.
    MessageBuilder::RecreateGameMessage() = nullptr;
    EXPECT_FALSE(MessageBuilder::RecreateMessage(MakeQBObject<Samples::ScoreMessage>()->ToObjectList().get()));
}

TEST_F(MessageTest, ConversionHelpersRefuseWrongShapes) {
    // The count is right but the second value is a float, and one wrong type is enough to refuse
    // the whole list. The next list has the right type but one value too few.
    EXPECT_FALSE(MessageBase::FromArrayListToArray<std::int32_t>(MakeArrayList({std::int32_t{1}, 2.0f}), 2));
    EXPECT_FALSE(MessageBase::FromArrayListToArray<std::int32_t>(MakeArrayList({std::int32_t{1}}), 2));
    EXPECT_EQ(MessageBase::FromArrayListToArray<std::int32_t>(MakeArrayList({std::int32_t{1}, std::int32_t{2}}), 2),
              (std::vector<std::int32_t>{1, 2}));
    // Two numbers cannot fill a vector, so the result is the zero vector and not a partly filled
    // one.
    EXPECT_EQ(MessageBase::FromArrayListToVector3(MakeArrayList({1.0f, 2.0f})), Engine::Vector3());
    EXPECT_EQ(MessageBase::FromArrayListToVector3(MessageBase::FromVector3ToArrayList({1, 2, 3})),
              Engine::Vector3(1, 2, 3));

    auto message = MakeQBObject<CommonMessage>();
    const auto pair = message->FromArrayListToIntPair(message->FromIntPairToArrayList(IntPair(4, 5)));
    EXPECT_EQ(pair->A(), 4);
    EXPECT_EQ(pair->B(), 5);
    // A list that is too short still gives a usable pair, and its single 4 is not taken over.
    EXPECT_EQ(message->FromArrayListToIntPair(MakeArrayList({std::int32_t{4}}))->A(), 0);
}

}  // namespace
}  // namespace ZADidaz::Context::Message

namespace ZADidaz::Context::Message {
namespace {

/// Hands its values to the sender's "Stage" state.
struct StageMessage : GameMessage {
    // Opens the sending call to the test and returns its result: the user's context when the
    // values were delivered, otherwise null.
    std::shared_ptr<UserContext> Hand(int userId, bool skipLocalUser) {
        return SendDataToState(userId, std::string("Stage"), std::string("Lyrics"), skipLocalUser,
                               {std::string("la la")});
    }
};

/// Keeps what it is handed.
struct StageState : AdvancedFSM::FSMState {
    // The key has to match the one used in Hand above, since the state is looked up by it.
    StageState() : FSMState(std::string("Stage")) {}
    void ReceiveData(const ReferenceKey& reference, const ArrayList& args) override {
        // Taking the first argument requires a list that is not empty; Hand passes exactly one
        // value.
        Received = reference.ToString() + ": " + args.front().ToString();
    }
    std::string Received;
};

using SendDataTest = ContextFixture;

TEST_F(SendDataTest, AMessageHandsValuesToAStateOfItsUsersGame) {
    m_Manager->AddDefaultUserContext();
    auto message = MakeQBObject<StageMessage>();
    // The missing pieces are supplied one after another, so each failure shows the next check:
    // first the user, then the user's game, then the state within that game.
    EXPECT_FALSE(message->Hand(3, false));
    EXPECT_TRUE(Logged("StageMessage.SendDataToState.UserContext(3) is invalid"));
    EXPECT_FALSE(message->Hand(0, false));
    EXPECT_TRUE(Logged("StageMessage.SendDataToState.GameFsm is invalid"));

    auto game = MakeQBObject<AdvancedFSM::FSM>("Game");
    m_Manager->LinkFsmToUserContextes(game);
    EXPECT_FALSE(message->Hand(0, false));
    EXPECT_TRUE(Logged("StageMessage.SendDataToState - Unable to retrive user's state (Stage) is invalid"));

    auto stage = MakeQBObject<StageState>();
    game->RegisterState(stage);
    // User 0 is the local user, so the skip flag makes this call return null even though
    // everything needed for delivery is in place.
    EXPECT_FALSE(message->Hand(0, true));
    EXPECT_EQ(message->Hand(0, false), m_Manager->LocalUser());
    EXPECT_EQ(stage->Received, "Lyrics: la la");
}

}  // namespace
}  // namespace ZADidaz::Context::Message
