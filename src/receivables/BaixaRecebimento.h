#pragma once

#include "src/receivables/ChamadasRecebimento.h"
#include "src/receivables/RegrasRecebimentoTitulo.h"

#include <QDate>
#include <QString>

#include <vector>

namespace korva::recebimento {

// What "&Baixar" of the settlement window hands the run.
struct PedidoBaixa {
    qint64 codigoTipoBaixa = 0;
    QString tipo;  // TIPO of the write-off type
    QDate dataBase;
    bool devolucao = false;          // return mode, opened by the returns wizard
    bool devolucaoIntegral = false;  // full return: the direct road writes a zero receipt
    std::vector<qint64> marcados;    // marked pending titles, in list order
    qint64 atual = 0;                // the current pending title
    qint64 codigoEmpresaAtual = 0;   // local company of the current pending title
    qint64 codigoEmpresaLocal = 0;   // the window's local lookup (normal mode)
    bool criterioPorTitulo = false;  // criterion "Chave", "Número Título" or "Código Barras"
};

// The settlement run: empties the session's work rows, refuses a kind that a
// title's collection kind forbids (every title of the run, the current row
// included), writes one work row per title with its defaults and follows the
// type's road. The direct road (D, F, N) writes its receipt in one
// transaction, joined to the caller's when one is open (return mode); the
// other roads hand the rows to their dialogs. False when the run stopped
// (its message shown) or the line dialog was left unconfirmed.
class BaixaRecebimento {
public:
    explicit BaixaRecebimento(DialogosRecebimento& dialogos) : dialogos_(dialogos) {}

    bool Executa(const PedidoBaixa& pedido);
    // The last run wrote the work rows of several titles (B, C, V): only
    // then are the window's marks cleared.
    bool LinhasDeVariosGravadas() const { return linhasDeVarios_; }

    // The titles the run settles: the current one on the direct road or with
    // nothing marked, else the marked ones (and the current one under a title
    // criterion).
    static std::vector<qint64> TitulosDaBaixa(const PedidoBaixa& pedido);
    // The company whose rules apply: in return mode the current title's local company.
    static qint64 EmpresaDaBaixa(const PedidoBaixa& pedido);

private:
    bool Direta(const PedidoBaixa& pedido, const TituloPendente& titulo, const ParametrosRecebimento& parametros,
                qint64 empresa);

    DialogosRecebimento& dialogos_;
    bool linhasDeVarios_ = false;
};

}  // namespace korva::recebimento
