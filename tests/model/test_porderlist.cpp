// SPDX-License-Identifier: GPL-3.0-or-later
// The owning list: errors, order changes, searches, growth and copies
#include "model/HFigura.h"
#include "model/POrderList.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using IntList = POrderList<std::int32_t>;

// The capacity of 100 is far above the few values passed in these tests, so lists made here do not
// grow.
IntList Make(std::initializer_list<std::int32_t> values) {
    IntList list(100);
    for (auto v : values)
        list.Add(v);
    return list;
}

std::vector<std::int32_t> Values(const IntList& list) {
    std::vector<std::int32_t> out;
    for (std::int32_t i = 0; i < list.Count(); ++i)
        out.push_back(list.Items(i));
    return out;
}

// Returns the message of a thrown Exception, or an empty string when the action completes, so
// expecting "" asserts that nothing was thrown. An exception of another type passes through and
// fails the test.
std::string ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const Exception& e) {
        return e.Message();
    }
    return "";
}

// Value searches differ on a missing element: IndexOf throws, while Contains and CountOf just
// answer. DeleteLast on an empty list does nothing, although Delete(0) throws. Equals ignores
// capacity, so lists of capacity 100 and 5 are equal when both are empty.
TEST(POrderList, EmptyListErrorsAndQueries) {
    IntList list(100);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(ErrorOf([&] { list.Last(); }), "Error position!");
    EXPECT_EQ(ErrorOf([&] { list.Items(0); }), "Error position!");
    EXPECT_EQ(ErrorOf([&] { list.Delete(0); }), "Error position!");
    EXPECT_EQ(ErrorOf([&] { list.MoveToEnd(0); }), "Error position!");
    EXPECT_EQ(ErrorOf([&] { list.DeleteLast(); }), "");
    EXPECT_EQ(ErrorOf([&] { list.IndexOf(1); }), "Error element!");
    EXPECT_FALSE(list.Contains(1));
    EXPECT_EQ(list.CountOf(1), 0);
    EXPECT_TRUE(list.Equals(IntList(5)));
}

// Each case checks the message and the contents, because an error does not always mean that
// nothing changed. A bad index leaves the list alone in most operations, but Insert keeps the new
// value at the end and still throws: {1, 2, 3} becomes {1, 2, 3, 9}. A caller that catches this
// error must allow for the extra element.
TEST(POrderList, FailedOperationsLeaveTheListAsItWas) {
    struct Case {
        const char* name;
        std::function<void(IntList&)> action;
        const char* error;
        std::vector<std::int32_t> after;
    };
    const std::vector<Case> cases = {
        {"Items(Count)", [](IntList& l) { l.Items(3); }, "Error position!", {1, 2, 3}},
        {"Items(-1)", [](IntList& l) { l.Items(-1); }, "Error position!", {1, 2, 3}},
        {"MoveItem bad to", [](IntList& l) { l.MoveItem(0, 3); }, "Error position!", {1, 2, 3}},
        {"MoveItem bad from", [](IntList& l) { l.MoveItem(-1, 0); }, "Error position!", {1, 2, 3}},
        {"Exchange bad j", [](IntList& l) { l.Exchange(1, 7); }, "Error position!", {1, 2, 3}},
        {"Delete(3)", [](IntList& l) { l.Delete(3); }, "Error position!", {1, 2, 3}},
        {"ExchangeWithLast(-1)",
         [](IntList& l) { l.ExchangeWithLast(-1); },
         "Error position!",
         {1, 2, 3}},
        {"Remove missing", [](IntList& l) { l.Remove(9); }, "Error element!", {1, 2, 3}},
        {"Insert past end stays appended",
         [](IntList& l) { l.Insert(9, 5); },
         "Error position!",
         {1, 2, 3, 9}},
        {"Insert negative stays appended",
         [](IntList& l) { l.Insert(9, -1); },
         "Error position!",
         {1, 2, 3, 9}},
        {"RemovePtr of a foreign address",
         [](IntList& l) {
             // The list holds an equal 2, but at another address, so a search by value would
             // wrongly remove it.
             std::int32_t x = 2;
             l.RemovePtr(&x);
         },
         "Error element pointer!",
         {1, 2, 3}},
        {"ExchangePtr of a foreign address",
         [](IntList& l) {
             // Equal to the first element, yet not stored in the list, so no exchange may happen.
             std::int32_t x = 1;
             l.ExchangePtr(&x, 0);
         },
         "Error element pointer!",
         {1, 2, 3}},
    };
    for (const auto& c : cases) {
        // A fresh list for each case keeps the 9 appended by a failed Insert out of the next one.
        IntList list = Make({1, 2, 3});
        EXPECT_EQ(ErrorOf([&] { c.action(list); }), c.error) << c.name;
        EXPECT_EQ(Values(list), c.after) << c.name;
    }
}

// The target index of MoveItem is the element's place in the finished list, whichever way it
// moves: MoveItem(0, 2) puts 10 at index 2, and the elements in between shift by one. Exchange
// swaps two elements and leaves the rest in place.
TEST(POrderList, OrderChangingOperations) {
    struct Case {
        const char* name;
        std::function<void(IntList&)> action;
        std::vector<std::int32_t> after;
    };
    // a, b, c, d = 10, 20, 30, 40
    const std::vector<Case> cases = {
        {"MoveItem(0,2)", [](IntList& l) { l.MoveItem(0, 2); }, {20, 30, 10, 40}},
        {"MoveItem(3,1)", [](IntList& l) { l.MoveItem(3, 1); }, {10, 40, 20, 30}},
        {"MoveItem(2,2)", [](IntList& l) { l.MoveItem(2, 2); }, {10, 20, 30, 40}},
        {"MoveToEnd(1)", [](IntList& l) { l.MoveToEnd(1); }, {10, 30, 40, 20}},
        {"Delete(1)", [](IntList& l) { l.Delete(1); }, {10, 30, 40}},
        {"Insert(x,1)", [](IntList& l) { l.Insert(99, 1); }, {10, 99, 20, 30, 40}},
        {"Insert(x,Count-1)", [](IntList& l) { l.Insert(99, 3); }, {10, 20, 30, 99, 40}},
        {"Exchange(0,3)", [](IntList& l) { l.Exchange(0, 3); }, {40, 20, 30, 10}},
        {"Exchange(2,2)", [](IntList& l) { l.Exchange(2, 2); }, {10, 20, 30, 40}},
        {"ExchangeWithLast(0)", [](IntList& l) { l.ExchangeWithLast(0); }, {40, 20, 30, 10}},
        {"InsertList at 1",
         [](IntList& l) {
             // The inserted run keeps its own order: 7 lands at index 1 and 8 at index 2, ahead of
             // the old 20.
             l.InsertList(Make({7, 8}), 1);
         },
         {10, 7, 8, 20, 30, 40}},
        {"AddList",
         [](IntList& l) {
             l.AddList(Make({7, 8}));
         },
         {10, 20, 30, 40, 7, 8}},
    };
    for (const auto& c : cases) {
        IntList list = Make({10, 20, 30, 40});
        c.action(list);
        EXPECT_EQ(Values(list), c.after) << c.name;
    }
    // On three elements, inserting at the old count appends.
    IntList three = Make({1, 2, 3});
    // Insert accepts an index equal to the count, whereas Items, Delete and MoveItem refuse 3 on a
    // list of three.
    three.Insert(9, 3);
    EXPECT_EQ(Values(three), (std::vector<std::int32_t>{1, 2, 3, 9}));
}

// IndexOf and Remove act on the first match only, so {5, 7, 5} loses its leading 5 and keeps the
// other.
TEST(POrderList, ValueSearchesAndRemoveList) {
    IntList list = Make({5, 7, 5});
    EXPECT_EQ(list.IndexOf(5), 0);
    EXPECT_EQ(list.CountOf(5), 2);
    list.Remove(5);
    EXPECT_EQ(Values(list), (std::vector<std::int32_t>{7, 5}));

    // A missing value is skipped; each occurrence in the source removes one element.
    IntList target = Make({1, 2, 1, 3});
    // The first 1 takes out index 0 and the second takes the remaining 1. The 9 raises no error
    // here, although Remove(9) alone would throw.
    target.RemoveList(Make({1, 9, 1}));
    EXPECT_EQ(Values(target), (std::vector<std::int32_t>{2, 3}));
}

// Both elements are 4, so a value search stops at index 0 even when given the second one. The Ptr
// methods compare addresses, and an equal value outside the list is an error to them.
TEST(POrderList, IdentitySearchDiffersFromValueSearch) {
    IntList list = Make({4, 4});
    std::int32_t* second = list.ItemPtr(1);
    EXPECT_EQ(list.IndexOf(*second), 0);
    EXPECT_EQ(list.IndexOfPtr(second), 1);
    std::int32_t equalButForeign = 4;
    EXPECT_EQ(ErrorOf([&] { list.IndexOfPtr(&equalButForeign); }), "Error element pointer!");
    list.RemovePtr(second);
    EXPECT_EQ(list.Count(), 1);
}

// Callers may keep the pointer that Add returns: growth must not move the elements, only make room
// for more of them.
TEST(POrderList, GrowthDoublesAndKeepsAddresses) {
    IntList list(100);
    std::vector<std::int32_t*> addresses;
    for (std::int32_t i = 0; i < 99; ++i)
        addresses.push_back(list.Add(i));
    EXPECT_EQ(list.Capacity(), 100);
    // The hundredth element fills the list, and reaching the capacity is enough to double it,
    // before another Add needs the room.
    addresses.push_back(list.Add(99));
    EXPECT_EQ(list.Capacity(), 200);
    // These 99 additions bring the count to 199, one short of the next doubling.
    for (std::int32_t i = 0; i < 199 - 100; ++i)
        list.Add(0);
    EXPECT_EQ(list.Capacity(), 200);
    list.Add(0); // the 200th
    EXPECT_EQ(list.Capacity(), 400);
    // Checked after two growths, from 100 to 200 and then to 400; both address and value must have
    // survived.
    for (std::int32_t i = 0; i < 100; ++i) {
        EXPECT_EQ(list.ItemPtr(i), addresses[i]);
        EXPECT_EQ(*addresses[i], i);
    }
    // A capacity of 1 grows on the first Add.
    IntList tiny(1);
    tiny.Add(1);
    EXPECT_EQ(tiny.Capacity(), 2);
}

// Assign replaces the contents and also the capacity, here 100 by 400, while the elements become
// separate objects. Writing 5 into the target therefore leaves the source's 1 as it was.
TEST(POrderList, AssignAndCopyTakeTheSourceCapacityAndOwnCopies) {
    IntList big(400);
    big.Add(1);
    big.Add(2);
    IntList small = Make({9, 9, 9});
    small.Assign(big);
    EXPECT_EQ(small.Capacity(), 400);
    EXPECT_EQ(Values(small), (std::vector<std::int32_t>{1, 2}));
    EXPECT_NE(small.ItemPtr(0), big.ItemPtr(0));
    small.Items(0) = 5;
    EXPECT_EQ(big.Items(0), 1);

    IntList copy(big);
    EXPECT_EQ(copy.Capacity(), 400);
    EXPECT_TRUE(copy.Equals(big));

    small.Assign(small); // left open by the design; must not destroy the list
    // The 5 was written above. An Assign that cleared its target before reading the source would
    // leave nothing here.
    EXPECT_EQ(Values(small), (std::vector<std::int32_t>{5, 2}));
}

// Equals compares index by index, so the same positions in another order are unequal until the
// exchange lines them up.
TEST(POrderList, ListOfPositionsComparesInOrder) {
    POrderList<HPos> a(100), b(100);
    a.Add({1, 2});
    a.Add({3, 4});
    b.Add({3, 4});
    b.Add({1, 2});
    EXPECT_FALSE(a.Equals(b));
    b.Exchange(0, 1);
    EXPECT_TRUE(a.Equals(b));
}

// Unequal even to itself, which separates searches that use operator== from those that use
// addresses.
struct NeverEqual {
    int Value = 0;
    bool operator==(const NeverEqual&) const { return false; }
};

// Passing the stored element itself does not help: Contains, CountOf and IndexOf rely on
// operator== alone, with no shortcut for the same address. IndexOfPtr still finds it at index 0.
TEST(POrderList, NeverEqualElementsAreNeverFound) {
    POrderList<NeverEqual> list(100);
    NeverEqual* stored = list.Add({1});
    EXPECT_FALSE(list.Contains(*stored));
    EXPECT_EQ(list.CountOf(*stored), 0);
    EXPECT_EQ(ErrorOf([&] { list.IndexOf(*stored); }), "Error element!");
    EXPECT_EQ(list.IndexOfPtr(stored), 0);
}

// The list manages its stored pointers but not what they point to. The object is a local variable,
// so Delete or Clear freeing it would be undefined behaviour; it must still hold 42 after both.
TEST(POrderList, PointerListsNeverOwnThePointee) {
    int object = 42;
    POrderList<int*> list(100);
    list.Add(&object);
    EXPECT_TRUE(list.Contains(&object));
    list.Delete(0);
    list.Add(&object);
    list.Clear();
    EXPECT_EQ(object, 42);
}

} // namespace
