/*
 * Runs a currency database against a local HTTP server and checks conversions before and after its
 * rates are refreshed. The authored rates are A = 2 and B = 3. A faulty answer must leave both
 * untouched and log one complaint, and only a complete answer replaces them.
 */
#include "Core/CurrencyConversion/CurrencyDatabase.h"
#include "Tests/Support/ContextTest.h"
#include "Tests/Support/LoopbackServer.h"

namespace Kestrane::Tests {
namespace {

class CurrencyDatabaseTest : public ContextTest {
protected:
    // Serves the answer and starts two updates in a row. The second comes while the first is still
    // pending, so its callback must not run.
    void Refresh(const LoopbackServer::Answer& answer) {
        // The ampersand in the key has to arrive escaped, or it would split the query and this
        // address would not match.
        _server.answers["/rates?key=se%26cret&base=USD"] = answer;
        bool isDone = false;
        _database->UpdateConversionRate([&] { isDone = true; });
        _database->UpdateConversionRate([] { ADD_FAILURE() << "a second refresh ran"; });
        ASSERT_TRUE(RunUntil([&] { return isDone; }, 100));
    }

    // Declared before the database, whose initializer already needs the server's address.
    LoopbackServer _server;
    std::shared_ptr<CurrencyDatabase> _database =
        MakeAsset<CurrencyDatabase>("Rates", R"({"type": "CurrencyDatabase", "id": "rates", "_conversionAPIUrl": ")" +
                                                 _server.Url() + R"(/rates?key={0}&base={1}",
        "_currencyConversionRateAPIKey": "se&cret", "_basicCurrency": "USD", "_conversionRates": [
            {"IsoCurrencyCode": "A", "CurrencyRate": 2}, {"IsoCurrencyCode": "B", "CurrencyRate": 3}, {"IsoCurrencyCode": "Zero"}]})");
};

TEST_F(CurrencyDatabaseTest, ConvertsOnlyBetweenUsableRates) {
    // 10 * 3 / 2 = 15. When either rate is unusable, the amount comes back unchanged with false.
    EXPECT_THAT(_database->Convert("A", "B", 10), testing::FieldsAre(true, 15));
    EXPECT_THAT(_database->Convert("A", "Unknown", 10), testing::FieldsAre(false, 10));
    EXPECT_THAT(_database->Convert("Zero", "B", 10), testing::FieldsAre(false, 10));
}

TEST_F(CurrencyDatabaseTest, OnlyAWholeAnswerReplacesTheRatesAndTheKeyIsNeverLogged) {
    _server.ServeEachFrame();
    const std::pair<LoopbackServer::Answer, const char*> faults[] = {
        {{"<html>", 500}, "Malformed JSON"},
        {{R"({"rates":[]})"}, "Rates object is not found in the response data!"},
        {{R"({"rates":{"A":1,"B":{}}})"}, "Rate value is incorrect type!"},
        {{R"({"rates":{"A":1,"B":"many"}})"}, "not a number"},
        {{R"({"rates":{}})", 200, true}, "partial"},
    };
    for (const auto& [answer, complaint] : faults) {
        Refresh(answer);
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::AllOf(testing::HasSubstr(complaint),
                                                                      testing::Not(testing::HasSubstr("cret")))));
        // Some answers carry a valid A = 1 next to a bad B. Had A been applied alone, the result
        // would be 30.
        EXPECT_EQ(_database->Convert("A", "B", 10).amount, 15) << complaint;
    }
    // The rates inside base are a decoy that must be passed over, and a number written as text is
    // accepted: 10 * 2.5 / 1 = 25.
    Refresh({R"({"base":{"rates":0},"rates":{"A":1,"B":"2.5"}})"});
    EXPECT_EQ(_database->Convert("A", "B", 10).amount, 25);
}

}
}
