/*
 * Drives the balance and bonus bank services over an opened store and checks both the returned
 * amounts and the raw stored form. A credit raises the balance and, unless told otherwise,
 * cashOut; a debit lowers the balance and raises cashIn, and the ratio is cashOut over cashIn in
 * percent. The balance service is a singleton that must be given its store before use, so the
 * fixture resets the store and then calls init.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "framework/user/model/BalanceService.h"
#include "framework/user/model/BonusBankService.h"
#include "support/OpenStore.h"

namespace {

using fw::BigDecimal;

struct Balance {
    std::shared_ptr<fw::Storage> storage = test::openStore();
    fw::BalanceService& service = fw::BalanceService::getInstance();
    Balance() {
        storage->reset();  // cases of one test share the store
        service.init(std::make_shared<fw::BalanceStore>(storage));
    }
    // Texts quoted, so that the stored form shows: '0.13' is text, 100 a number.
    std::string stored(const char* key) const {
        fw::Value v = storage->read(key);
        return v.isText() ? "'" + v.asText() + "'" : v.toText();
    }
};

BigDecimal dec(const char* text) { return BigDecimal(text); }

}  // namespace

TEST(BalanceService, SingletonNeedingInit) {
    // No fixture here, since its constructor would call init and the uninitialized state could not
    // be seen.
    auto& service = fw::BalanceService::getInstance();
    EXPECT_FALSE(service.initialized());
    EXPECT_THROW(service.balance(), std::logic_error);
    EXPECT_THROW(fw::BalanceService direct, std::logic_error);
}

TEST(BalanceService, FreshInstallReadsDefaults) {
    Balance b;
    EXPECT_TRUE(b.service.initialized());
    EXPECT_EQ(b.service.balance().toString(), "0");
    EXPECT_EQ(b.service.cashIn().toString(), "0");
    EXPECT_EQ(b.service.cashOut().toString(), "0");
    EXPECT_EQ(b.service.cashRatioThreshold(), 100);
    b.service.setCashRatioThreshold(85.5);
    EXPECT_EQ(b.stored("cashRatioThreshold"), "85.5");
    EXPECT_EQ(b.service.cashRatioThreshold(), 85.5);
}

TEST(BalanceService, OnlyTheBalanceIsRoundedToHundredths) {
    Balance b;
    // 0.125 rounds up to 0.13 in the balance while cashOut keeps all three decimals.
    b.service.credit(dec("0.125"));
    EXPECT_EQ(b.stored("balance"), "'0.13'");
    EXPECT_EQ(b.stored("cashOut"), "'0.125'");
    EXPECT_EQ(b.service.balance().toString(), "0.13");

    // With false the credit skips cashOut; 0.13 + 99.87 gives 100, stored without trailing zeros.
    b.service.credit(dec("99.87"), false);
    EXPECT_EQ(b.stored("balance"), "'100'");
    EXPECT_EQ(b.stored("cashOut"), "'0.125'");
}

TEST(BalanceService, RoundingGoesHalfTowardPositiveInfinity) {
    struct Case {
        const char* amount;
        const char* stored;
    };
    // 1.005 is a little below itself as a double, and stays below when scaled.
    for (const Case& c : {Case{"100", "100"}, Case{"0.005", "0.01"}, Case{"-0.125", "-0.12"}, Case{"1.005", "1"},
                          Case{"0.00499", "0"}, Case{"1234567.891", "1234567.89"}}) {
        SCOPED_TRACE(c.amount);
        // A new fixture per case empties the store, so each amount is added to zero. For -0.125
        // the tie lies between -0.13 and -0.12 and goes up to -0.12.
        Balance b;
        b.service.credit(dec(c.amount));
        EXPECT_EQ(b.stored("balance"), "'" + std::string(c.stored) + "'");
    }
}

TEST(BalanceService, DebitsMayOverdrawAndHasFundsComparesExactly) {
    Balance b;
    b.service.credit(dec("10")).debit(dec("4.5"));
    EXPECT_EQ(b.service.balance().toString(), "5.5");
    EXPECT_EQ(b.stored("cashIn"), "'4.5'");
    EXPECT_TRUE(b.service.hasFunds(dec("5.5")));
    EXPECT_FALSE(b.service.hasFunds(dec("5.51")));
    b.service.debit(dec("6"));
    EXPECT_EQ(b.service.balance().toString(), "-0.5");
    EXPECT_FALSE(b.service.hasFunds(BigDecimal::ZERO));
}

TEST(BalanceService, CashRatio) {
    struct Case {
        const char* debit;
        const char* credit;
        double ratio;
    };
    const double inf = std::numeric_limits<double>::infinity();
    // 50 out for 100 in gives 50 percent. No cash in gives infinity rather than an error, and with
    // both at zero the result is NaN, which needs isnan because NaN equals nothing.
    for (const Case& c :
         {Case{"100", "50", 50}, Case{"0", "50", inf}, Case{"200", "0", 0}, Case{"3", "1", 100.0 / 3}}) {
        SCOPED_TRACE(std::string(c.debit) + "/" + c.credit);
        Balance b;
        b.service.debit(dec(c.debit)).credit(dec(c.credit));
        EXPECT_DOUBLE_EQ(b.service.cashRatio(), c.ratio);
    }
    Balance nothing;
    EXPECT_TRUE(std::isnan(nothing.service.cashRatio()));
}

TEST(BalanceService, ValuesOfAnotherFormReadAsDefaults) {
    Balance b;
    // Amounts are kept as text and the threshold as a number, so a value of the other kind is
    // ignored; text that is no decimal throws instead.
    b.storage->save("balance", 12);
    b.storage->save("cashIn", 3);
    b.storage->save("cashRatioThreshold", "90");
    EXPECT_EQ(b.service.balance().toString(), "0");
    EXPECT_EQ(b.service.cashIn().toString(), "0");
    EXPECT_EQ(b.service.cashRatioThreshold(), 100);
    b.storage->save("cashOut", "12,5");
    EXPECT_THROW(b.service.cashOut(), std::invalid_argument);
}

TEST(BonusBankService, AddsAndResets) {
    auto storage = test::openStore();
    fw::BonusBankService bank(std::make_shared<fw::BonusBankStore>(storage));
    EXPECT_EQ(bank.bonusBank().toString(), "0");
    // Decimal arithmetic gives exactly 0.3, where doubles would give 0.30000000000000004.
    bank.add(BigDecimal("0.1")).add(BigDecimal("0.2"));
    EXPECT_EQ(storage->read("bonusBank").asText(), "0.3");
    bank.reset();
    EXPECT_EQ(storage->read("bonusBank").asText(), "0");
    bank.add(BigDecimal("2.5"));
    EXPECT_EQ(storage->read("bonusBank").asText(), "2.5");
}
