// Frame inputs and the two network messages: the constructors' direction rules, the conversions from and to input
// maps, encodings checked against hand-written bytes of the wire layout, and bytes from a peer that do not form a
// message refused with a format failure.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "../fixtures/InputReference.h"
#include "Core/Network/Messages/NetworkMessage.h"

using FPLibrary::Fix64;
using Ovak3D::FormatError;
using Ovak3D::FrameInput;
using Ovak3D::InputBufferMessage;
using Ovak3D::InputBufferMessageContent;
using Ovak3D::InputEncoding;
using Ovak3D::NetworkButtonPress;
using Ovak3D::NetworkMessageSize;
using Ovak3D::SynchronizationMessage;
using B = Ovak3D::NetworkButtonPress;
using Bytes = std::vector<uint8_t>;

namespace {

// Takes ints so that the wire tables below can be plain literals with no cast on each byte. Only
// the low eight bits are kept, so a value above 255 would wrap silently instead of failing.
void Append(Bytes& out, std::initializer_list<int> bytes)
{
    for (int b : bytes)
        out.push_back(uint8_t(b));
}

} // namespace

// The two constructors work in opposite directions: one derives the direction flags from the axes,
// the other derives the axes from the flags. Either way the two must agree afterwards.
TEST(FrameInputs, DirectionFlagsFollowTheAxesAndAxesFollowTheFlags)
{
    // Axes rewrite the four direction flags and leave the others.
    const FrameInput analog(Fix64(0.5), Fix64(-1), B::Back | B::Up | B::Button3, 4);
    // The horizontal 0.5 replaces Back with Forward and the vertical -1 replaces Up with Down.
    // Button3 is no direction and passes through.
    EXPECT_EQ(analog.buttons, B::Forward | B::Down | B::Button3);
    // An axis at zero clears both of its flags, even when both were passed in.
    EXPECT_EQ(FrameInput(Fix64(0), Fix64(0), B::Forward | B::Back | B::Up, 0).buttons, B::None);

    struct Case
    {
        NetworkButtonPress flags;
        int horizontal, vertical;
        NetworkButtonPress kept;
    };
    // Opposite directions cancel out. Up, Down and Forward together give a vertical axis of 0 and
    // lose both vertical flags, so only Forward is kept with a horizontal axis of 1.
    for (const Case& c : {Case{B::Forward | B::Back, 0, 0, B::None}, Case{B::Back | B::Up, -1, 1, B::Back | B::Up},
                          Case{B::Down | B::Button12, 0, -1, B::Down | B::Button12},
                          Case{B::Up | B::Down | B::Forward, 1, 0, B::Forward}}) {
        const FrameInput digital(c.flags, 0);
        EXPECT_EQ(digital.horizontalAxisRaw, Fix64(c.horizontal)) << uint32_t(c.flags);
        EXPECT_EQ(digital.verticalAxisRaw, Fix64(c.vertical)) << uint32_t(c.flags);
        EXPECT_EQ(digital.buttons, c.kept) << uint32_t(c.flags);
    }
    // The hash is the option times 1553 plus the flag value. Button1 is 16, so option 2 gives 3106
    // + 16 = 3122. An option of -128 makes the hash negative.
    EXPECT_EQ(FrameInput(B::Button1, 2).HashCode(), 2 * 1553 + 16);
    EXPECT_EQ(FrameInput(B::None, -128).HashCode(), -128 * 1553);
    EXPECT_EQ(FrameInput(B::Forward | B::Button2, 3).ToString(),
              "[FrameInput | horizontalAxisRaw = 1 | verticalAxisRaw = 0 | buttons = Forward, Button2 | selected "
              "option = 3]");
}

TEST(FrameInputs, ButtonRolesMapToFlagsAndBackInTheirOrder)
{
    using Ovak3D::ButtonPress;
    using X = Ovak3D::NetworkButtonPressExtensions;
    EXPECT_EQ(X::ToNetworkButtonPress(ButtonPress::Button12), B::Button12);
    EXPECT_EQ(X::ToNetworkButtonPress(ButtonPress::Start), B::Start);
    // A diagonal role has no flag of its own and maps to None rather than to a pair of directions.
    EXPECT_EQ(X::ToNetworkButtonPress(ButtonPress::DownBack), B::None);
    const std::vector<ButtonPress> roles{ButtonPress::Start, ButtonPress::Forward, ButtonPress::Button1,
                                         ButtonPress::Up};
    const NetworkButtonPress flags = X::ToNetworkButtonPress(roles);
    EXPECT_EQ(flags, B::Start | B::Forward | B::Button1 | B::Up);
    // Flags keep no order, so the roles come back in a fixed one: Start was given first and
    // returns last.
    EXPECT_EQ(X::ToButtonPresses(flags), (std::vector<ButtonPress>{ButtonPress::Up, ButtonPress::Forward,
                                                                   ButtonPress::Button1, ButtonPress::Start}));
}

TEST(FrameInputs, InputMapsBecomeFrameInputsAndBack)
{
    using namespace Ovak3D;
    using Fixtures::InputReference;
    // The map below is keyed by the addresses of these objects. This vector owns them, so it has
    // to outlive the map, and lookups must use the same pointers.
    const std::vector<std::shared_ptr<InputReferences>> refs{
        InputReference(InputType::HorizontalAxis, ButtonPress::Forward),
        InputReference(InputType::VerticalAxis, ButtonPress::Up),
        InputReference(InputType::Button, ButtonPress::Button2), InputReference(InputType::Button, ButtonPress::Start)};
    InputDictionary held;
    held.Set(refs[0].get(), InputEvents(Fix64(-0.25)));
    held.Set(refs[1].get(), InputEvents(Fix64(0)));
    held.Set(refs[2].get(), InputEvents(true));
    held.Set(refs[3].get(), InputEvents(false));

    // With the last argument false the axis keeps its raw -0.25, whose sign sets Back. The absent
    // option is stored as NullSelectedOption, because the field itself has no empty state.
    const FrameInput analog = FluxExtensions::ToFrameInput(held, std::nullopt, false);
    EXPECT_EQ(analog, FrameInput(Fix64(-0.25), Fix64(0), B::Back | B::Button2, FrameInput::NullSelectedOption));
    // With the last argument true any tilt counts as a full press, so -0.25 becomes -1.
    const FrameInput digital = FluxExtensions::ToFrameInput(held, int8_t(5), true);
    EXPECT_EQ(digital.horizontalAxisRaw, Fix64(-1));
    EXPECT_EQ(digital.selectedOption, 5);

    // The way back needs the references, because a frame input holds only axes and flags and
    // cannot tell which reference each one came from.
    const auto [events, option] = FluxExtensions::GetInputEvents(refs, analog);
    EXPECT_FALSE(option.has_value()); // -128 is no option
    EXPECT_EQ(events.GetOrDefault(refs[0].get()).axisRaw, Fix64(-0.25));
    EXPECT_TRUE(events.GetOrDefault(refs[2].get()).button);
    EXPECT_FALSE(events.GetOrDefault(refs[3].get()).button);
    EXPECT_EQ(FluxExtensions::GetInputEvents(refs, digital).second, std::optional<int8_t>(5));
}

TEST(NetworkMessages, ASynchronizationMessageIsThirtyThreeBytesWithItsFrameTwice)
{
    // The size adds up as 1 byte of type, 4 of player, 8 of frame, three floats of 4 and the frame
    // of the state again in 8: 33. Numbers are little-endian, so 100.0f, which is 0x42C80000, is
    // written as 00 00 C8 42.
    const SynchronizationMessage message(1, 120, Ovak3D::FluxSyncState(100.0f, 50.5f, 10.0f, 120));
    Bytes expected;
    Append(expected, {3, 1, 0, 0, 0, 120, 0, 0, 0, 0, 0, 0, 0});              // type, player, frame
    Append(expected, {0, 0, 0xC8, 0x42, 0, 0, 0x4A, 0x42, 0, 0, 0x20, 0x41}); // 100, 50.5, 10
    Append(expected, {120, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(message.Serialize(), expected);

    // Reading starts from the hand-written bytes, not from the output of Serialize, so an error
    // made alike in writer and reader cannot cancel out.
    const SynchronizationMessage read(expected);
    EXPECT_EQ(read.PlayerIndex, 1);
    EXPECT_EQ(read.CurrentFrame, 120);
    EXPECT_EQ(read.Data, message.Data);
    EXPECT_EQ(read.Data.ToString(), "[FluxSimpleState | info = [P1 Checksum = 100, P2 Checksum = 50.5, Distance = 10)] "
                                    "| frame = 120]");
}

TEST(NetworkMessages, InputEntriesTakeTheirConfiguredWidths)
{
    struct Case
    {
        InputEncoding encoding;
        FrameInput input;
        // An initializer_list does not own its elements. These stay valid because the cases array
        // is initialized in place and keeps them alive; a Case copied somewhere that outlives the
        // array would be left dangling.
        std::initializer_list<int> entryBytes; // after the 8 bytes of the frame
        FrameInput arrives;
    };
    // The axes win over the Back passed here, so the input really holds Forward and Down. With
    // Button1 and Button5 its low flag bytes are 0x19 0x01, and Start sits in the third byte,
    // which is why the narrower widths lose it.
    const FrameInput pressing(Fix64(0.5), Fix64(-1), B::Back | B::Button1 | B::Button5 | B::Start, 2);
    const Case cases[] = {
        // Analog, 32 bits: 0.5 and -1 as floats, Forward|Down|Button1|Button5|Start, option 2.
        {{false, NetworkMessageSize::Size32Bits},
         pressing,
         {0, 0, 0, 0x3F, 0, 0, 0x80, 0xBF, 0x19, 0x01, 1, 0, 2},
         pressing},
        // 16 bits: Start never arrives.
        {{false, NetworkMessageSize::Size16Bits},
         pressing,
         {0, 0, 0, 0x3F, 0, 0, 0x80, 0xBF, 0x19, 0x01, 2},
         FrameInput(Fix64(0.5), Fix64(-1), B::Forward | B::Down | B::Button1 | B::Button5, 2)},
        // Digital, 8 bits: no axes, Button5 and Start dropped; the axes come back from the flags.
        {{true, NetworkMessageSize::Size8Bits}, pressing, {0x19, 2}, FrameInput(B::Forward | B::Down | B::Button1, 2)},
        {{true, NetworkMessageSize::Size32Bits},
         FrameInput(B::None, -128),
         {0, 0, 0, 0, 0x80},
         FrameInput(B::None, -128)},
    };
    for (const Case& c : cases) {
        const InputBufferMessage message(2, 7, InputBufferMessageContent{9, {{7, c.input}}});
        // The header takes 25 bytes: 13 up to the first buffered frame, 8 for the next expected
        // frame and 4 for the entry count.
        Bytes expected;
        Append(expected, {0, 2, 0, 0, 0, 7, 0, 0, 0, 0, 0, 0, 0}); // type, player, first buffered frame
        Append(expected, {9, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0});    // next expected frame, one entry
        Append(expected, {7, 0, 0, 0, 0, 0, 0, 0});                // its frame
        Append(expected, c.entryBytes);
        const Bytes bytes = message.Serialize(c.encoding);
        EXPECT_EQ(bytes, expected) << c.encoding.EntrySize();
        // EntrySize includes the 8 bytes of the entry's frame. The four cases give 21, 19, 10 and
        // 13 bytes; the first is 8 + 8 for two axes + 4 for flags + 1 for the option.
        EXPECT_EQ(bytes.size(), 25 + c.encoding.EntrySize());

        // Nothing in the bytes tells which encoding wrote them, so both sides must be configured
        // alike and the reader is handed the writer's encoding.
        const InputBufferMessage read(bytes, c.encoding);
        EXPECT_EQ(read.PlayerIndex, 2);
        EXPECT_EQ(read.CurrentFrame, 7);
        EXPECT_EQ(read.Data.NextExpectedFrame, 9);
        ASSERT_EQ(read.Data.InputBuffer.size(), 1u);
        EXPECT_EQ(read.Data.InputBuffer[0].first, 7);
        EXPECT_EQ(read.Data.InputBuffer[0].second, c.arrives);
    }
}

TEST(NetworkMessages, BytesThatDoNotFormAMessageAreRefused)
{
    const InputEncoding analog{false, NetworkMessageSize::Size32Bits};
    const InputBufferMessage two(
        1, 3, InputBufferMessageContent{5, {{3, FrameInput(B::Up, 0)}, {4, FrameInput(B::Down, 1)}}});
    const Bytes good = two.Serialize(analog);
    // Shows that the untouched bytes parse, so that each refusal below comes from the change made
    // to them.
    ASSERT_NO_THROW(InputBufferMessage(good, analog));

    // Every truncation fails, never reading past the bytes it was given.
    for (size_t length = 0; length < good.size(); ++length)
        EXPECT_THROW(InputBufferMessage(Bytes(good.begin(), good.begin() + long(length)), analog), FormatError)
            << length;

    // Overwrites bytes in a copy and never changes its length, so these cases fail for their
    // content and not for their size. The offset plus the new bytes must stay within the 67 bytes
    // of the message.
    auto with = [&](size_t offset, std::initializer_list<int> bytes) {
        Bytes b = good;
        size_t i = offset;
        for (int v : bytes)
            b[i++] = uint8_t(v);
        return b;
    };
    // The entry count is at offset 21 and the first entry at 25. Within an entry the frame takes 8
    // bytes, then come the horizontal axis at 8 and the vertical at 12. The second entry starts 21
    // bytes after the first.
    const Bytes refused[] = {
        with(21, {0xFF, 0xFF, 0xFF, 0xFF}),      // entry count -1
        with(21, {0x00, 0xCA, 0x9A, 0x3B}),      // a billion entries in 42 bytes
        with(21, {3, 0, 0, 0}),                  // three entries, two present
        with(25 + 8, {0, 0, 0xC0, 0x7F}),        // a NaN axis
        with(25 + 12, {0, 0, 0x80, 0xFF}),       // minus infinity
        with(25 + 8, {0, 0, 0x80, 0x5F}),        // 1.8e19: beyond any fixed-point value
        with(25 + 21, {2, 0, 0, 0, 0, 0, 0, 0}), // the second entry's frame does not follow the first
        with(25, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}), // frame -1
    };
    for (const Bytes& bytes : refused)
        EXPECT_THROW(InputBufferMessage(bytes, analog), FormatError);
    // Bytes left over after the last entry are refused too: a message must fill its buffer
    // exactly.
    Bytes longer = good;
    longer.push_back(0);
    EXPECT_THROW(InputBufferMessage(longer, analog), FormatError);

    // The wrong type byte names both types.
    const Bytes sync = SynchronizationMessage(1, 4, Ovak3D::FluxSyncState(1, 2, 3, 4)).Serialize();
    // EXPECT_THROW checks only the type of an exception, so the text needs a try block, and
    // ADD_FAILURE covers the case in which nothing is thrown.
    try {
        static_cast<void>(InputBufferMessage(sync, analog));
        ADD_FAILURE() << "a synchronization message parsed as an input message";
    } catch (const FormatError& e) {
        EXPECT_STREQ(e.what(), "The message type was Syncronization, but it should have been InputBuffer.");
    }
    // The braces matter: as a statement, SynchronizationMessage(good) with parentheses would
    // declare a new variable named good instead of parsing the bytes.
    EXPECT_THROW(SynchronizationMessage{good}, FormatError);
    EXPECT_THROW(SynchronizationMessage(Bytes(sync.begin(), sync.end() - 1)), FormatError);
    EXPECT_THROW(SynchronizationMessage{Bytes{}}, FormatError);
}
