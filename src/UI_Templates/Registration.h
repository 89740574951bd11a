#pragma once
// Makes the screens, their templates' components and the scene helpers known to scene and template files.
namespace UITemplates {

void RegisterComponents();

} // namespace UITemplates
