#pragma once

// The user's rights on the screen the host opened, as the server package
// keeps them: true means the action is denied.
namespace korva {

struct DireitosTela {
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
};

// Reads the three rights on the shared connection. A right is denied only
// when its value is exactly 1 (null and any other value grant it). A
// failure of the query reaches the caller.
DireitosTela LeDireitosTela();

}  // namespace korva
