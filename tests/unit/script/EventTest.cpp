/*
 * Drives an event through attaching, removing, raising and destruction, and reads the outcome from
 * a string. The listeners in a test append to one shared log, so a single comparison shows which
 * handlers ran, in what order and with which argument. Other subscribers alter the event from
 * inside their own handlers: they detach, attach, raise again, or destroy the event or a later
 * listener. Each log is declared before its listeners and so outlives them.
 */
#include "script/Event.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

namespace Sarnic {
namespace {

class Sender {};
using TestEvent = Event<void (EmptyType::*)(const Sender*, int)>;

// Writes "<name><argument>" for every call it gets, and can act on the event it listens to.
struct Listener : public Subscriber {
    std::string* log;
    char name;
    void Note(const Sender*, int value) { *log += name + std::to_string(value); }
    // Upper case and no argument tell this method from Note in the log: for 'a' it writes "A",
    // where Note with 7 writes "a7".
    void Other(const Sender*, int) { *log += static_cast<char>(name - 'a' + 'A'); }
};

// Builds a fresh delegate on each call. Removal and the duplicate check still find the attached
// one because delegates compare by object and method.
TestEvent::DelegateType Note(Listener& l)
{
    return MakeDelegate(&l, &Listener::Note);
}

TEST(EventTest, CallsHandlersInAttachmentOrderOnceEach)
{
    std::string log;
    Listener a{{}, &log, 'a'}, b{{}, &log, 'b'};
    TestEvent event;
    event.Raise(nullptr, 0); // no handler vector yet
    event.Remove(Note(a));   // nothing attached: nothing happens

    event.Add(Note(b));
    event.Add(Note(a));
    event.Add(Note(b)); // equal to an attached one: ignored
    event.Add(MakeDelegate(&a, &Listener::Other));
    event.Raise(nullptr, 7);
    EXPECT_EQ(log, "b7a7A");

    log.clear();
    event.Remove(Note(b));
    event.Remove(Note(b)); // no longer attached
    event.Raise(nullptr, 1);
    EXPECT_EQ(log, "a1A");
}

TEST(EventTest, DelegatesDifferByObjectAndByMethod)
{
    std::string log;
    Listener a{{}, &log, 'a'}, b{{}, &log, 'b'};
    EXPECT_EQ(Note(a), Note(a));
    EXPECT_NE(Note(a), Note(b));
    EXPECT_NE(Note(a), MakeDelegate(&a, &Listener::Other));
}

// A listener that changes the event while it is being raised.
struct Meddler : public Subscriber {
    TestEvent* event;
    std::string* log;
    Listener* target;
    void RemoveTarget(const Sender*, int) { *log += "r"; event->Remove(Note(*target)); }
    void AddTarget(const Sender*, int) { *log += "+"; event->Add(Note(*target)); }
    void RemoveSelf(const Sender*, int)
    {
        *log += "s";
        event->Remove(MakeDelegate(this, &Meddler::RemoveSelf));
    }
    void RaiseAgain(const Sender*, int value)
    {
        *log += "n";
        // The falling value ends the recursion: a raise with 0 logs "n" and goes no deeper.
        if (value > 0)
            event->Raise(nullptr, value - 1);
    }
};

TEST(EventTest, HandlersRemovedDuringARaiseAreNotCalledAgain)
{
    std::string log;
    Listener a{{}, &log, 'a'};
    TestEvent event;
    Meddler m{{}, &event, &log, &a};
    event.Add(MakeDelegate(&m, &Meddler::RemoveSelf));
    event.Add(MakeDelegate(&m, &Meddler::RemoveTarget));
    event.Add(Note(a));
    // RemoveSelf logs "s" and leaves, yet RemoveTarget behind it still gets its turn, logs "r" and
    // detaches the listener before it is reached.
    event.Raise(nullptr, 1);
    EXPECT_EQ(log, "sr");
    log.clear();
    event.Raise(nullptr, 2);
    EXPECT_EQ(log, "r");
}

TEST(EventTest, HandlersAddedDuringARaiseWaitForTheNext)
{
    std::string log;
    Listener a{{}, &log, 'a'};
    TestEvent event;
    Meddler m{{}, &event, &log, &a};
    event.Add(MakeDelegate(&m, &Meddler::AddTarget));
    event.Raise(nullptr, 1);
    EXPECT_EQ(log, "+");
    log.clear();
    // The handler adds the listener again, which is ignored as a duplicate, so "a2" appears once.
    event.Raise(nullptr, 2);
    EXPECT_EQ(log, "+a2");
}

TEST(EventTest, NestedRaisesCallEveryHandlerOfEachRaise)
{
    std::string log;
    Listener a{{}, &log, 'a'};
    TestEvent event;
    Meddler m{{}, &event, &log, &a};
    event.Add(MakeDelegate(&m, &Meddler::RaiseAgain));
    event.Add(Note(a));
    // The inner raise runs to its end inside the first handler: "n" for 1, "n" and "a0" for 0,
    // then the outer raise goes on with "a1".
    event.Raise(nullptr, 1);
    EXPECT_EQ(log, "nna0a1");
}

// Owns an event and drops it (with itself) from one of its handlers.
struct SelfDestroyer : public Subscriber {
    std::unique_ptr<TestEvent> event = std::make_unique<TestEvent>();
    std::string* log;
    void Drop(const Sender*, int)
    {
        *log += "d";
        event.reset();
    }
};

TEST(EventTest, ARaiseWhoseEventIsDestroyedStops)
{
    std::string log;
    Listener a{{}, &log, 'a'};
    SelfDestroyer owner{{}, std::make_unique<TestEvent>(), &log};
    // Drop resets the owner's pointer during the raise, so this copy dangles afterwards and must
    // not be used again.
    TestEvent* event = owner.event.get();
    event->Add(MakeDelegate(&owner, &SelfDestroyer::Drop));
    event->Add(Note(a));
    event->Raise(nullptr, 1);
    EXPECT_EQ(log, "d");
    EXPECT_EQ(owner.event, nullptr);
}

// Subscribers leave their events when they are destroyed: before a raise, during one (by an
// earlier handler), and whichever of event and subscriber goes first.
struct Eraser : public Subscriber {
    std::unique_ptr<Listener>* victim;
    void Erase(const Sender*, int) { victim->reset(); }
};

TEST(EventTest, ADestroyedSubscriberIsNeverCalled)
{
    std::string log;
    TestEvent event, other;
    // Plain new with braces, since make_unique initialises with parentheses, which an aggregate
    // does not accept before C++20.
    auto gone = std::unique_ptr<Listener>(new Listener{{}, &log, 'g'});
    event.Add(Note(*gone));
    event.Add(MakeDelegate(gone.get(), &Listener::Other));
    other.Add(Note(*gone));
    gone.reset();
    event.Raise(nullptr, 1);
    other.Raise(nullptr, 1);
    EXPECT_EQ(log, "");

    auto victim = std::unique_ptr<Listener>(new Listener{{}, &log, 'v'});
    Eraser eraser{{}, &victim};
    event.Add(MakeDelegate(&eraser, &Eraser::Erase));
    event.Add(Note(*victim));
    event.Raise(nullptr, 2);
    EXPECT_EQ(log, "") << "erased by the handler before it";
    EXPECT_EQ(victim, nullptr);

    Listener survivor{{}, &log, 's'};
    {
        TestEvent shortLived;
        shortLived.Add(Note(survivor));
    }
    event.Add(Note(survivor));
    // The eraser is still attached and runs first, but resetting the already empty victim does
    // nothing.
    event.Raise(nullptr, 3);
    EXPECT_EQ(log, "s3") << "the subscriber outlived an event and still hears the other";
}

} // namespace
} // namespace Sarnic
