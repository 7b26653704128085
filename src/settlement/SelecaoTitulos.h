#pragma once

#include "src/settlement/RegrasLiquidacaoTitulo.h"

#include "platform/db/Query.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <memory>

#include <optional>
#include <vector>

// Gathering titles into the session's key lists (1: gathered, 11: the order
// they came in, 2: handed to the detail window) and the checks before
// settling them. No widget: the window shows what these answer.
namespace korva::liquidacao {

// A refusal in the window's words; `aviso` is a warning box, else an error box.
struct Recusa {
    QString texto;
    bool aviso = false;
};

struct ResultadoInclusao {
    std::optional<Recusa> recusa;
    bool recarregar = false;     // the list is to be loaded again
    bool abrirSelecao = false;   // open the dialog of titles beginning with the text
};

// What the list is loaded with: the criterion's blocks and their values.
struct FiltroLista {
    QStringList blocos;
    qint64 empresa = 0;  // 0: every company
    qint64 local = 0;
    QDate dataBase;
    qint64 codigo = 0;   // client, representative or agreement agent
    int mes = 0;         // 0: every month
    QDate inicial, final_;
};

class SelecaoTitulos {
public:
    // Empties lists 1 and 11: a criterion change drops the gathered titles.
    static void LimpaListas();

    // The title of that key, open in the company (0 = any) and local company.
    static ResultadoInclusao AdicionaPorChave(qint64 chave, qint64 empresa, qint64 local);

    // Titles matching the text by the criterion; a bar code is searched by
    // its bank's cut first, then whole.
    static ResultadoInclusao AdicionaPorTexto(Criterio criterio, const QString& texto, qint64 empresa, qint64 local);

    // Stores the settlement currency of every title the list will show,
    // then opens the list (values at the base date and totals).
    static std::unique_ptr<platform::db::Query> AbreLista(const FiltroLista& filtro);

    // Adds the chosen titles of the selection dialog to lists 1 and 11.
    static void AdicionaEscolhidos(const std::vector<qint64>& chaves);

    // The checks of "&Baixar" over the marked keys in selection order; on
    // success list 2 holds them and the settlement currency of each is stored.
    static std::optional<Recusa> ConfereBaixar(const std::vector<qint64>& chaves);
};

}  // namespace korva::liquidacao
