/*
 * Tests the node tree and its JSON form: typed access, parent links, the exact text written and
 * the input refused. Most JSON cases read a text and write it back, so reader and writer are
 * checked against each other. Text and stream input differ on one point: stray text after the
 * value is refused in a string but left unread in a stream.
 */
#include "Core/Synchronization/JsonNodeSerializer.h"
#include "Engine/Strings/Utf8.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/Throws.h"

namespace Kestrane::Tests {
namespace {

using NodeTest = EngineTest;

std::string RewriteJson(std::string_view json, bool isFormatted = false) {
    const JsonNodeSerializer serializer(isFormatted);
    return serializer.Serialize(serializer.Deserialize(json));
}

TEST_F(NodeTest, ReadsNeverConvertAndADefaultStandsInOnlyForAMissingKey) {
    DictionaryNode node;
    node.SetInt("a", 1);
    node.SetNull("n");
    node.SetList("l")->AddDictionary();

    EXPECT_EQ(node.GetInt("b", 7), 7);
    EXPECT_THAT([&] { node.IsNull("b"); }, FailsWith<KeyNotFoundError>("The value with id 'b' doesn't exist."));
    // An int node isn't read as a float. The message names both sides ValueNode`1, because the
    // value's type is not part of that name.
    EXPECT_THAT(
        [&] { node.GetFloat("a"); },
        FailsWith<InvalidOperationError>("The node with id 'a' is 'ValueNode`1' but accessed as 'ValueNode`1'."));
    // The key is there but holds null, so the default of 7 doesn't help and the read fails.
    EXPECT_THAT([&] { node.GetInt("n", 7); },
                FailsWith<InvalidOperationError>("The node with id 'n' is 'NullNode' but accessed as 'ValueNode`1'."));
    EXPECT_THAT([&] { node.GetList("l")->GetList(0); },
                FailsWith<InvalidOperationError>(
                    "Invalid node type at 0. The requiested type is 'ListNode' but the node is 'DictionaryNode'."));
    // The list has one element, so index 1 is just past the end, and SetNode doesn't append.
    EXPECT_THAT([&] { node.GetList("l")->SetNode(1, nullptr); },
                FailsWith<IndexOutOfRangeError>("Index 1 is out of range."));
    EXPECT_THAT([&] { node.SetNode("a", nullptr); }, FailsWith<NullReferenceError>("Trying to add a null node."));
}

TEST_F(NodeTest, ChildrenKnowTheirPlaceAndOutliveIt) {
    auto first = std::make_shared<DictionaryNode>();
    first->SetInt("a", 1);
    const NodePtr child = first->GetNode("a");
    // Changes the existing node in place, so the child taken before this line sees 2.
    first->SetInt("a", 2);
    EXPECT_EQ(NodeValueAs<int>(child), 2);
    first->SetNode(child->Id(), child);
    EXPECT_EQ(child->Id(), "a");

    auto second = std::make_shared<DictionaryNode>();
    // The child is still in first. The move is logged as an error but carried out: the parent
    // becomes second, while first goes on writing the value.
    second->SetNode("b", child);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Node a already has a parent."));
    EXPECT_EQ(child->Parent(), second.get());
    EXPECT_EQ(JsonNodeSerializer().Serialize(first), R"({"a":2})");
    // The child is still held here, so its link to the destroyed parent has to be cleared.
    second.reset();
    EXPECT_EQ(child->Parent(), nullptr);
    // The list already belongs to first, so adding first to it would close a cycle.
    EXPECT_THROW(first->SetList("l")->AddNode(first), InvalidOperationError);
}

TEST_F(NodeTest, JsonKeepsKindsOrderAndItsExactTextForms) {
    // A null second text means the JSON comes back unchanged. Integers keep all their digits:
    // 9007199254740993 is 2^53 + 1, which a double can't hold. Fractions are floats, so -1e300
    // becomes "-Infinity" and 1e-300 becomes 0.0. A repeated key keeps its first place and takes
    // its last value.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"b":1,"a":2.0,"s":"é","t":true,"n":null,"l":[-1,[2,3]],"d":{}})", nullptr},
        {"[0.1,0.0001,1E-05,1.234568E+15,16777216.0,0.333333343,1E+07,-0.0]", nullptr},
        {R"(["\"\\\b\t\n\f\r\u001f\u0085\u2028/"])", nullptr},
        {R"(["2020-01-31T10:00:00",9007199254740993])", nullptr},
        {"[NaN,Infinity,-Infinity,-1e300,1e-300]", R"(["NaN","Infinity","-Infinity","-Infinity",0.0])"},
        {"{\"a\":1, /* twice */ \"b\":2, \"a\":3} // end", R"({"a":3,"b":2})"},
    };
    for (const auto& [json, expected] : cases) {
        EXPECT_EQ(RewriteJson(json), expected ? expected : json);
    }
    EXPECT_EQ(RewriteJson(R"({"a":[1,{}],"b":[]})", true), "{\n  \"a\": [\n    1,\n    {}\n  ],\n  \"b\": []\n}");

    const NodePtr list = JsonNodeSerializer().Deserialize(R"(["-Infinity", "1.5"])");
    // Infinity is written as a string, so that string reads back as a float. Other numbers in
    // quotes, such as "1.5", do not.
    EXPECT_EQ(NodeAs<ListNode>(list).GetFloat(0), -std::numeric_limits<float>::infinity());
    EXPECT_THROW(NodeAs<ListNode>(list).GetFloat(1), InvalidOperationError);
}

TEST_F(NodeTest, MalformedJsonIsRefused) {
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    // 64 levels are the deepest accepted: 65 is refused below, and 10,000 has to fail with the
    // same error.
    EXPECT_EQ(RewriteJson(nested(64)), nested(64));
    using namespace std::string_literals;
    // The s suffix keeps the zero character inside the last text. Without it the text would end
    // after the comment, and a text of comments alone reads as no node instead of failing.
    for (const std::string& json : std::vector<std::string>{"", " ", R"({"a":)", "{} x", nested(65), nested(10'000),
                                                            "// {}\n[1", "/* a */ x", "/* {} ", "/* a */\0{}"s}) {
        EXPECT_THROW(RewriteJson(json), FormatError) << json.substr(0, 80);
    }
    // One more than the largest signed 64-bit integer, 9223372036854775807.
    EXPECT_THROW(RewriteJson("[9223372036854775808]"), OverflowError);
}

TEST_F(NodeTest, CommentsBeforeTheValueArePassedOverAndOnlyCommentsReadAsNone) {
    const std::pair<const char*, const char*> cases[] = {
        {"/* first */ {}", "{}"},           {"// my notes\n{\"a\":1} // end", R"({"a":1})"},
        {" \r\n/* a */\t// b\n[1]", "[1]"}, {"// {}", nullptr},
        {" /* a */ \n// b\n", nullptr},
    };
    JsonNodeSerializer serializer;
    for (const auto& [json, expected] : cases) {
        // The stream begins with a byte order mark and the string doesn't, yet both have to give
        // the same node. Reading closes a stream, so each case needs a new one.
        MemoryStream stream(std::string(Utf8::ByteOrderMark) + json);
        for (const NodePtr& node : {serializer.Deserialize(json), serializer.Deserialize(stream)}) {
            EXPECT_EQ(node ? serializer.Serialize(node) : "none", expected ? expected : "none") << json;
        }
    }
}

TEST_F(NodeTest, StreamsGetAMarkAndAreReadNoFurtherThanTheFirstValue) {
    JsonNodeSerializer serializer;
    MemoryStream output;
    // The failure leaves the stream open and empty: the next call writes to it, and the bytes are
    // just the mark and {}.
    EXPECT_THAT([&] { serializer.Serialize(output, std::make_shared<Node>()); },
                FailsWith<InvalidOperationError>("Invalid node type."));
    serializer.Serialize(output, std::make_shared<DictionaryNode>());
    EXPECT_EQ(output.Bytes(), "\xEF\xBB\xBF{}");
    EXPECT_FALSE(output.IsOpen());

    MemoryStream input(output.Bytes() + " stray {");
    EXPECT_EQ(NodeAs<DictionaryNode>(serializer.Deserialize(input)).Count(), 0);
    EXPECT_FALSE(input.IsOpen());
}

}
}
