#pragma once

#include "platform/core/Exceptions.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "src/edocs/FonteTX2CTe.h"
#include "src/foundation/data/U_DataModule_Library.h"

#include <QFile>

// Stands in for the CT-e text builder: each document is the fixture text
// with the CT-e's number and key, the key the row has (or one made from the
// id when empty, stored on the row as the builder does); batch numbers count
// from 700.
namespace teste_edoc {

class FonteTX2CTeTeste : public korva::edoc::FonteTX2CTe {
public:
    void gerarCTe(korva::edoc::TCTe& CTe) override
    {
        // The builder's refusal of a CT-e whose key it could not make.
        if (semChave.contains(int(CTe.id_cte)))
            throw platform::Exception(QStringLiteral("Atenção! A Chave de acesso não foi gerada corretamente!"));
        QFile f(QStringLiteral(KORVA_FIXTURES_DIR "/edocs/cte_teste.tx2"));
        f.open(QIODevice::ReadOnly);
        platform::db::Query q(&Data_Base());
        q.SQL() << QStringLiteral("SELECT numero_documento, chave_acesso FROM korva_fis.cte WHERE id_cte = :id");
        q.ParamByName(QStringLiteral("id"))->SetValue(CTe.id_cte);
        q.Open();
        QString chave = q.FieldByName(QStringLiteral("chave_acesso"))->AsString();
        if (chave.isEmpty()) {
            chave = QStringLiteral("3524059988877700016657001%1").arg(CTe.id_cte, 19, 10, QLatin1Char('0'));
            platform::db::Query u(&Data_Base());
            u.SQL() << QStringLiteral("UPDATE korva_fis.cte SET chave_acesso = :chave WHERE id_cte = :id");
            u.ParamByName(QStringLiteral("chave"))->SetAsString(chave);
            u.ParamByName(QStringLiteral("id"))->SetValue(CTe.id_cte);
            u.ExecSQL();
        }
        CTe.chave_acesso = chave;
        const QString texto = QString::fromUtf8(f.readAll())
                                  .replace(QStringLiteral("{numero}"), q.FieldByName(QStringLiteral("numero_documento"))->AsString())
                                  .replace(QStringLiteral("{chave}"), chave);
        CTe.CTe = texto.trimmed().split(QLatin1Char('\n'));
        gerados << CTe.id_cte;
    }

    double gerarLoteCTe(QStringList& Lista) override
    {
        ++lote;
        Lista << QStringLiteral("NumLote=%1").arg(lote);
        return lote;
    }

    QList<int> gerados, semChave;
    int lote = 700;
};

}  // namespace teste_edoc
