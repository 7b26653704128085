#pragma once

#include "platform/db/Query.h"
#include "src/payables/LinhaColunas.h"

#include <QHash>

namespace korva::titulo_pagar {

// The modality row of a dataset as the per-bank routines read and write it:
// an empty text clears the column; a column the row lacks is ignored.
class LinhaDoDataSet : public LinhaColunas {
public:
    explicit LinhaDoDataSet(platform::db::Query& q) : q_(q) {}
    QString Texto(const QString& coluna) const override
    {
        platform::db::Field* campo = q_.FindField(coluna);
        return campo ? campo->AsString() : QString();
    }
    void Escreve(const QString& coluna, const QString& valor) override
    {
        platform::db::Field* campo = q_.FindField(coluna);
        if (!campo)
            return;
        if (valor.isEmpty())
            campo->Clear();
        else
            campo->SetAsString(valor);
    }

private:
    platform::db::Query& q_;
};

// Reads the row and keeps what is written to itself: what a launch form
// would show, without changing the row.
class LinhaDescartavel : public LinhaColunas {
public:
    explicit LinhaDescartavel(platform::db::Query& q) : linha_(q) {}
    QString Texto(const QString& coluna) const override
    {
        return escritas_.contains(coluna) ? escritas_.value(coluna) : linha_.Texto(coluna);
    }
    void Escreve(const QString& coluna, const QString& valor) override { escritas_.insert(coluna, valor); }

private:
    LinhaDoDataSet linha_;
    QHash<QString, QString> escritas_;
};

}  // namespace korva::titulo_pagar
