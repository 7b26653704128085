/*
 * Walks a grid's dataset to set, invert or count its check marks. MarcaLinhas goes through
 * PercorreLinhas, which moves the cursor, and posts row by row; ContaMarcadas reads records by
 * number instead. A closed dataset is left alone and counts as 0.
 */
#include "src/invoice_entry/MarcasGrade.h"

#include "platform/db/Field.h"

namespace korva::nota_entrada {

void PercorreLinhas(platform::db::DataSet& Dados, const std::function<void()>& porLinha)
{
    if (!Dados.Active())
        return;
    const auto posicao = Dados.GetBookmark();
    Dados.DisableControls();
    try {
        for (Dados.First(); !Dados.Eof(); Dados.Next())
            porLinha();
    } catch (...) {
        Dados.GotoBookmark(posicao);
        Dados.EnableControls();
        throw;
    }
    Dados.GotoBookmark(posicao);
    Dados.EnableControls();
}

void MarcaLinhas(platform::db::DataSet& Dados, const QString& Campo, int Valor)
{
    PercorreLinhas(Dados, [&] {
        platform::db::Field* marca = Dados.FieldByName(Campo);
        Dados.Edit();
        // With Valor -1 a mark of 1 becomes 0, and anything else, 0 or 5 alike, becomes 1.
        marca->SetAsInteger(Valor >= 0 ? Valor : (marca->AsInteger() == 1 ? 0 : 1));
        Dados.Post();
    });
}

int ContaMarcadas(platform::db::DataSet& Dados, const QString& Campo, const std::function<bool(int)>& tambem)
{
    if (!Dados.Active())
        return 0;
    const platform::db::Field& marca = *Dados.FieldByName(Campo);
    int marcadas = 0;
    for (int rec = 1; rec <= Dados.RecordCount(); ++rec)
        if (Dados.RecordValue(rec, marca).toString() == QLatin1String("1") && (!tambem || tambem(rec)))
            ++marcadas;
    return marcadas;
}

}  // namespace korva::nota_entrada
