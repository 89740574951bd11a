#pragma once
// The one list of fields shared by a state record and the live object it copies: each list is a template
// `XFields(record, live, copy)` that calls `copy(recordField, liveField)` per field, and is run with Save to
// capture and with Load to restore, so capture and restore never disagree on a field.

namespace Ovak3D::StateCopy {

inline constexpr auto Save = [](auto& record, const auto& live) { record = live; };
inline constexpr auto Load = [](const auto& record, auto& live) { live = record; };

} // namespace Ovak3D::StateCopy
