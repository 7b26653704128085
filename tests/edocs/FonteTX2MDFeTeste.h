#pragma once

#include "platform/core/Exceptions.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "src/edocs/FonteTX2MDFe.h"
#include "src/foundation/data/U_DataModule_Library.h"

#include <QSet>

namespace teste_edoc {

// A manifest text as small as the send needs: the batch number and the key
// read from the row. A row without a key stops as the real builder does; an
// id in `falhas` fails as an injected build error.
class FonteTX2MDFeTeste : public korva::edoc::FonteTX2MDFe {
public:
    double retornaNumeroLoteMDFe() override { return ++lotes, 77; }

    void gerarTX2MDFe(korva::edoc::TMDFe& Manifesto, double Lote) override
    {
        if (falhas.contains(Manifesto.id_mdfe))
            throw platform::Exception(QStringLiteral("falha injetada ao montar o MDFe"));
        platform::db::Query q(&Data_Base());
        q.SQL() << QStringLiteral("SELECT chave_acesso FROM korva_fis.mdfe WHERE id_mdfe = :id");
        q.ParamByName(QStringLiteral("id"))->SetAsInteger(Manifesto.id_mdfe);
        q.Open();
        const QString chave = q.FieldByName(QStringLiteral("chave_acesso"))->AsString().trimmed();
        if (chave.isEmpty())
            throw platform::Exception(QStringLiteral("Atenção! A Chave de acesso não foi gerada corretamente!"));
        Manifesto.chave_acesso = chave;
        Manifesto.MDFe = QStringList{QStringLiteral("INCLUIR"), QStringLiteral("idLote=") + QString::number(Lote),
                                     QStringLiteral("Id_3=MDFe") + chave, QStringLiteral("SALVAR")};
    }

    void gravarTx2MDFe(const korva::edoc::TMDFe&) override {}

    QSet<int> falhas;
    int lotes = 0;
};

}  // namespace teste_edoc
