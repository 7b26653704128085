#pragma once

#include "platform/ui/ScriptedDialogService.h"
#include "tests/support/GerenciadorFalso.h"

// What the e-document benchmarks share: the dialog service that answers the
// program's dialogs and the manager on 127.0.0.1 the windows talk to, one of
// each per program.
namespace korva::bench::edocs {

inline platform::ui::ScriptedDialogService& Dialogos()
{
    static platform::ui::ScriptedDialogService dialogos;
    return dialogos;
}

// Only the programs that link korva_gerenciador_falso call it.
inline korva::test::GerenciadorFalso& Manager()
{
    static korva::test::GerenciadorFalso manager;
    return manager;
}

// The manager in normal mode, numbering nothing itself, with its NF-e clock.
inline void RespondeModoNFe(korva::test::GerenciadorFalso& m)
{
    m.Responde("/ManagerAPIWeb/nfe/modo?getconfig", "ModoOperacao=NORMAL\r\nNumeroAutomatico=0\r\n");
    m.Responde("/ManagerAPIWeb/nfe/modo", "10/05/2030 10:00:00");
}

}  // namespace korva::bench::edocs
