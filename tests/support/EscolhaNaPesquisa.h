#pragma once

#include "platform/db/Field.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/foundation/forms/C_PesquisaGlobal5.h"

#include <QList>
#include <QStringList>

#include <memory>

namespace korva::test {

// Answers the next lookup (TF_PesquisaGlobal5) by choosing the rows whose
// first column holds one of Chaves, as a user marks them and presses OK; the
// list's first column heads are kept in Titulos (when given) so a test can
// check what the lookup offered. An empty Chaves cancels.
inline void EscolheNaPesquisa(platform::ui::testing::ScriptedDialogs& Dialogos, QList<qint64> Chaves,
                              std::shared_ptr<QStringList> Titulos = {})
{
    Dialogos->AnswerModal<TF_PesquisaGlobal5>([Chaves, Titulos](TF_PesquisaGlobal5& p) {
        if (Titulos)
            for (int i = 0; i < p.Query.FieldCount(); ++i)
                *Titulos << p.Query.Fields(i)->FieldName();
        if (Chaves.isEmpty())
            return platform::ui::mrCancel;
        QList<int> linhas;
        for (p.Query.First(); !p.Query.Eof(); p.Query.Next())
            if (Chaves.contains(p.Query.Fields(0)->AsLargeInt()))
                linhas << p.Query.RecNo() - 1;
        if (linhas.isEmpty())
            return platform::ui::mrCancel;
        p.Query.SetRecNo(linhas.first() + 1);
        for (const int linha : linhas)
            p.DBGrid1->SelectRow(linha);
        return platform::ui::mrOk;
    });
}

}  // namespace korva::test
