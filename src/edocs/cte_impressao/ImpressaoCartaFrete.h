#pragma once

#include "src/edocs/cte_impressao/RegrasCartaFrete.h"

#include <QList>
#include <QString>

// The freight letter printing of the e-document window (imprimeCartaFrete):
// first prints record their emission before printing; letters printed
// before go through the reprint with its permission and marking rules.
namespace korva::edoc::cte_impressao {

class EmissoesCartaFrete;

// A subcontracted carrier's letter of a selected CT-e.
struct CartaFrete {
    qint64 sequencial = 0;  // SEQUENCIAL_CARTA_FRETE
    qint64 numero = 0;      // NUMERO_CARTA_FRETE
    QString registroCiot;
    // What the letter prints of its CT-e, already formatted.
    QString emitente, emitenteCnpj, emitenteIe, emitenteEndereco, emitenteCep;
    QString tomador;
    QString motorista, motoristaCpf;  // the CT-e's first driver
    QString veiculos;                 // plates, the traction vehicle first
    QString valorFrete;               // the subcontracted value, "#,0.00"
    QString valorCte;                 // the CT-e's service value, "#,0.00"
};

struct RespostaReimpressao {
    bool sim = false;
    bool modoRascunho = true;  // the box starts ticked
};

// What the window does for the printing: its buttons, selection, messages,
// letter queries and the report.
class PassosCartaFrete {
public:
    virtual ~PassosCartaFrete() = default;
    virtual void HabilitaBotoes(bool habilita) = 0;
    virtual QList<CTeParaCartaFrete> Selecao() = 0;
    virtual void Aviso(const QString& texto) = 0;
    // The subcontracted letters of these CT-e (the own fleet's are left out).
    virtual QList<CartaFrete> CartasDe(const QList<qint64>& ctes) = 0;
    virtual RespostaReimpressao PerguntaReimpressao(const QString& titulo, const QString& texto,
                                                    const QString& caixa) = 0;
    // Prints (or previews) the letters, the "Sem Valor" labels as given.
    virtual void Emite(const QList<CartaFrete>& cartas, bool imprimir, bool semValor) = 0;
};

inline const QString kNenhumSelecionado = QStringLiteral("Nenhum Documento Selecionado para ser Impresso!");

class ImpressaoCartaFrete {
public:
    // semValor: the "Sem Valor" labels' state, kept by the window between runs.
    ImpressaoCartaFrete(PassosCartaFrete& passos, EmissoesCartaFrete& emissoes, bool& semValor)
        : passos_(passos), emissoes_(emissoes), semValor_(semValor)
    {
    }

    // The buttons are enabled again at the end, also when a step fails (the
    // failure goes on to the caller).
    void Imprime(bool imprimir);

private:
    void Reimprime(const QList<CartaFrete>& cartas, bool imprimir);

    PassosCartaFrete& passos_;
    EmissoesCartaFrete& emissoes_;
    // The "Sem Valor" labels keep what the last reprint set, on later first
    // prints too, as the report always kept them.
    bool& semValor_;
};

}  // namespace korva::edoc::cte_impressao
