#pragma once
// The marker of objects whose public members the reflective recorder (RecordVar) snapshots. It has no members:
// what is recorded comes from the object's field table, where a member flagged Reflect::Field::Recorded is a
// recorded member. Components are recognised by this base; value records that nest inside a recorded object are
// recognised by their registered type (RecordVar::RegisterInterface).
namespace OvakNetcode {

class OvakInterface
{
public:
    virtual ~OvakInterface() = default;
};

} // namespace OvakNetcode
