#pragma once

#include "platform/db/Query.h"

#include <QString>
#include <QStringList>
#include <QVariant>

// What a search of the titles-receivable list means: the situation boxes as
// criterion blocks, the free criterion (field, operator, text, letter case)
// as one block with its bound value, and the grid's sort order.
namespace korva::titulo_receber {

enum class Caixa { Maiusculas, Minusculas, Identico };

enum class TipoCampo { Texto, Numero, Data, NumeroOuZero };

struct CampoPesquisa {
    const char* item;       // the field box's text
    const char* parametro;  // the block's parameter
    TipoCampo tipo;
};

// The twenty search fields, in the order of the field box.
const QList<CampoPesquisa>& CamposPesquisa();
QStringList ItensCampoPesquisa();
// The operators offered for a field: comparisons only for numbers and dates.
QStringList OperadoresDoCampo(int indice);

// The situation blocks for the three boxes ("S"/"N"); a key lists one title
// whatever the boxes say.
QStringList BlocosSituacao(const QString& aberto, const QString& liquidado, const QString& vencido, qint64 chave);

// The search text in the case chosen, trimmed, with the operator's wildcards.
QString TextoDaPesquisa(const QString& digitado, Caixa caixa, const QString& operador);
// The value bound for the field: text as it is, numbers and dates converted
// from the Brazilian format (a text that does not convert raises
// EConvertError), "Borderô" and "No. Ordem Venda" 0 when not a number.
QVariant ValorDoParametro(int indice, const QString& texto);

// Each "==" on the lines of the block becomes LIKE for the text operators,
// else the operator itself.
QString AplicaOperador(const QString& sql, const QString& bloco, const QString& operador);
// The sort mark put in place (and any ORDER BY cut), then the grid's order.
QString AplicaOrdenacao(const QString& sql, const QString& ordenacao);

// The situation box to tick when a click left none ticked: "Liquidados" (1)
// after "Abertos" (0) was unticked, else "Abertos"; -1 when one is still ticked.
int CaixaAMarcar(bool aberto, bool liquidado, bool vencido, int clicada);

// The free criterion of the list's search controls.
struct PesquisaLivre {
    int campo = 0;
    QString operador;
    QString texto;
    Caixa caixa = Caixa::Maiusculas;
    QString ordenacao;  // the grid's order ("DATA_VENCIMENTO ASC,...")
};

// The list's BeforeOpen: every block off, HOJE and USUARIO bound, the
// user's, company's, key's or situation's blocks on, the free criterion and
// the ordering applied. The parameters ABERTO, LIQUIDADO, VENCIDO, CHAVE and
// EMPRESA are the query's own.
void PreparaAbertura(platform::db::Query& q, const PesquisaLivre& pesquisa);

// The connected user may see only the titles he created.
bool SomenteTitulosDoUsuario(const QString& usuario);

}  // namespace korva::titulo_receber
