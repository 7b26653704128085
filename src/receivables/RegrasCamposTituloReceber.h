#pragma once

#include "platform/core/Decimal.h"

#include <QDate>
#include <QString>

#include <map>
#include <optional>

// Rules of a title receivable's fields that need no window: which fields a
// title's profile leaves writable, the fine and daily interest a collection
// species gives, the issue-date window of manual titles, and the approval
// transitions.
namespace korva::titulo_receber {

enum class CampoTitulo {
    Numero, Cliente, Agente, Empenho, ObjetoCusto, Especie, EspecieCobranca, Banco, Empresa, Indice,
    Valor, Multa, MoraDiaria, Desconto, Despesas, Emissao, VencimentoOriginal, Vencimento
};

struct SituacaoTitulo {
    bool novo = false;
    QString origem;
    bool alterarTitulo = false;           // the user's ALTERAR_TITULO is "1"
    bool especieCobrancaPadraoZero = false;  // the company's default collection species is 0
    bool integradoSistemaAntigo = false;     // DATA_INTEGRACAO and NUMERO_RECNO_DATAFLEX both filled
    bool replicacao = false;                 // UTILIZA_REPLICACAO_DADOS is 1
};

// true: writable; false: locked. Fields the profile does not name keep
// their state.
using Perfil = std::map<CampoTitulo, bool>;

Perfil PerfilDoTitulo(const SituacaoTitulo& s);
// The locked profile (also applied to a manual title out of approval 'P').
Perfil PerfilTravado(const SituacaoTitulo& s);

// Fine and daily interest of a "Diversos" title from its collection species:
// under "METODO_C" the daily interest is kept as the rate and the fine as an
// amount; under any other method the other way round. Empty: the field is
// left as it is (and writable).
struct TaxasEspecie {
    std::optional<platform::Decimal> moraDiaria;
    std::optional<platform::Decimal> multa;
};
TaxasEspecie TaxasDaEspecie(const platform::Decimal& valor, const platform::Decimal& mora,
                            const platform::Decimal& multa, const QString& calculoMora, const QString& calculoMulta);

// The issue-date window of a manual title: today minus N days to today.
struct JanelaEmissao {
    QDate inicio, fim;
    bool Contem(const QDate& data) const { return data >= inicio && data <= fim; }
    QString Mensagem() const;
};
JanelaEmissao JanelaDataEmissao(const QDate& hoje, int dias);

// Rounds half to even at 2 or 4 places.
platform::Decimal ArredondaDecimais(int casas, const platform::Decimal& valor);

// Typed values no title or receipt may carry. A date outside 1900-2099 is a
// slip of the keyboard (01/01/0001, 31/12/9999): refused, as is a title of no
// value and a negative amount of a receipt.
inline constexpr const char* kDataForaDaFaixa = "Data inválida! Informe uma data entre 01/01/1900 e 31/12/2099.";
inline constexpr const char* kValorTituloNaoPositivo = "O valor do título deve ser maior que zero!";
// An empty date passes: whether one is required is another rule's.
bool DataNaFaixa(const QDate& data);
// "O <nome> não pode ser negativo!" for a negative amount, else empty.
QString RecusaValorNegativo(const QString& nome, const platform::Decimal& valor);

// Approval.
enum class AcaoAprovacao { Enviar, Retornar };
// The refusal of a request on the title, or empty.
QString RecusaAprovacao(bool baixado, const QString& situacaoAprovacao);
QString PerguntaAprovacao(const QString& situacaoAprovacao, AcaoAprovacao acao);
QString SituacaoAposAprovacao(AcaoAprovacao acao);
QString DescricaoSituacao(const QString& situacaoAprovacao);

}  // namespace korva::titulo_receber
