// State objects come from reused storage: a fight switches states many times a second, and each
// switch must not reach the heap once the same kind of state has been made before.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "combat/state.h"

using namespace Brasswick;

namespace {

template <std::size_t Bytes>
struct SizedState : State {
    unsigned char payload[Bytes] = {};
};

struct CountedState : State {
    explicit CountedState(int& destroyed) : destroyed(destroyed) {}
    ~CountedState() override { ++destroyed; }
    int& destroyed;
};

// A state is freed, the heap is asked for a block of the same size, then a state of the same kind
// is made: a freed state's block must stay with the states (the heap would hand it out at once).
template <class T>
bool BlockStaysWithStates() {
    auto first = std::make_unique<T>();
    void* freed = first.get();
    first.reset();
    void* heap = ::operator new(sizeof(T));
    auto second = std::make_unique<T>();
    const bool kept = heap != freed && static_cast<void*>(second.get()) == freed;
    ::operator delete(heap);
    return kept;
}

}  // namespace

TEST(StatePool, AFreedStateBlockIsReusedForTheNextStateOfItsSize) {
    EXPECT_TRUE(BlockStaysWithStates<SizedState<8>>());
    EXPECT_TRUE(BlockStaysWithStates<SizedState<100>>());
    EXPECT_TRUE(BlockStaysWithStates<SizedState<400>>());
}

TEST(StatePool, DeletingThroughTheBasePointerReturnsTheBlockOfTheDerivedSize) {
    std::unique_ptr<State> big = std::make_unique<SizedState<300>>();
    void* bigBlock = big.get();
    big.reset();
    // A small state must not be handed the big one's block, and the next big one gets it back.
    auto small = std::make_unique<SizedState<8>>();
    EXPECT_NE(static_cast<void*>(small.get()), bigBlock);
    auto again = std::make_unique<SizedState<300>>();
    EXPECT_EQ(static_cast<void*>(again.get()), bigBlock);
}

TEST(StatePool, LiveStatesNeverShareABlockAndKeepTheirContents) {
    auto a = std::make_unique<SizedState<64>>();
    auto b = std::make_unique<SizedState<64>>();
    ASSERT_NE(a.get(), b.get());
    std::memset(a->payload, 0xAA, sizeof a->payload);
    std::memset(b->payload, 0x55, sizeof b->payload);
    a.reset();
    auto c = std::make_unique<SizedState<64>>();
    for (unsigned char byte : b->payload) ASSERT_EQ(byte, 0x55);
    for (unsigned char byte : c->payload) ASSERT_EQ(byte, 0);  // constructed afresh, not left over
}

TEST(StatePool, StatesLargerThanThePoolsClassesStillWork) {
    auto huge = std::make_unique<SizedState<2000>>();
    std::memset(huge->payload, 1, sizeof huge->payload);
    EXPECT_EQ(huge->payload[1999], 1);
}

TEST(StatePool, ReusedStorageStillRunsTheStatesDestructor) {
    int destroyed = 0;
    std::unique_ptr<State> s = std::make_unique<CountedState>(destroyed);
    s.reset();
    EXPECT_EQ(destroyed, 1);
    s = std::make_unique<CountedState>(destroyed);
    s = std::make_unique<CountedState>(destroyed);
    EXPECT_EQ(destroyed, 2);
}
