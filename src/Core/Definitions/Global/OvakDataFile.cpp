#include "Core/Definitions/Global/OvakDataFile.h"

namespace Ovak3D {

void OvakDataFile::OnBeforeSerialize() const
{
    // A copy: a handler may subscribe or unsubscribe while it is raised.
    const std::vector<SerializeHandler> handlers = OnSerialize;
    for (SerializeHandler handler : handlers)
        handler(*this);
}

void OvakDataFile::Describe(Reflect::Fields<OvakDataFile>& f)
{
    f.Base<DataAsset>()("guid", &OvakDataFile::guid)("fileId", &OvakDataFile::fileId)("version",
                                                                                      &OvakDataFile::version);
}

} // namespace Ovak3D
