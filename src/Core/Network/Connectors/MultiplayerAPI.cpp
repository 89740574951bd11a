#include "Core/Network/Connectors/MultiplayerAPI.h"

void Ovak3D::NullMultiplayerAPI::Describe(Reflect::Fields<NullMultiplayerAPI>& f)
{
    f.Base<MultiplayerAPI>();
    f("uuid", &NullMultiplayerAPI::uuid, Reflect::Field::RunTime)("sendRate", &NullMultiplayerAPI::sendRate);
}
