/*
 * Sets a mark column row by row on an open dataset, with its attached controls switched off during
 * the walk and on again even when a row fails.
 */
#include "src/payments/MarcacaoTitulos.h"

#include "platform/db/DataSet.h"
#include "platform/db/Field.h"

namespace korva::pagamento {

void MarcaColunaTodos(platform::db::DataSet& dados, Marcacao valor, const QString& campo)
{
    if (!dados.Active() || dados.IsEmpty())
        return;
    dados.DisableControls();
    try {
        dados.First();
        while (!dados.Eof()) {
            auto* marca = dados.FieldByName(campo);
            const int atual = marca->AsInteger();
            const int nova = valor == Marcacao::MarcaTodos ? 1 : valor == Marcacao::DesmarcaTodos ? 0 : (atual == 0 ? 1 : 0);
            // Only changed rows are edited: marks 1, 0, 1 under MarcaTodos post the second row
            // alone.
            if (nova != atual) {
                dados.Edit();
                marca->SetAsInteger(nova);
                dados.Post();
            }
            dados.Next();
        }
    } catch (...) {
        dados.EnableControls();
        throw;
    }
    dados.EnableControls();
}

}  // namespace korva::pagamento
