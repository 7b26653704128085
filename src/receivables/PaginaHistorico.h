#pragma once

#include "platform/db/DataSource.h"
#include "platform/db/MemTable.h"
#include "src/receivables/SQLPaginasTitulo.h"

#include <QVariant>

class QGroupBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace platform::ui {
class DBGrid;
}

// Page "Histórico Recebimento" of a title receivable's detail: the receipt
// history merged from its sources, read-only.
class PaginaHistorico {
public:
    explicit PaginaHistorico(QWidget& pagina);

    // The history of the title read again.
    void Abre(const QVariant& chave);
    // The currency summary of the title: captions, shown panels and amounts.
    void AbreResumo(const QVariant& chave, platform::db::DataSet& titulo);
    // The title's rates and converted values as the row holds them now.
    void MostraValoresDoTitulo(platform::db::DataSet& titulo);
    // The rate and foreign-currency panels shown (captioned `cifra`) or hidden.
    void ExibePaineisMoeda(bool mostra, const QString& cifra);
    // A fully received title shows today's rate as 0.
    void AplicaCotacaoDoDia(const platform::Decimal& valorAberto);
    // Captions as before any title was opened.
    void RestauraLegendas();

    korva::titulo_receber::ResumoMoedasTitulo resumo;
    QGroupBox* pnMoedaNacional = nullptr;
    QGroupBox* pnCotacao = nullptr;
    QGroupBox* pnMoedaEstrangeira = nullptr;
    QLabel* lbLiquidado1 = nullptr;
    QLabel* lbLiquidado2 = nullptr;
    QLineEdit* edLiquidoN = nullptr;
    QLineEdit* edLiquido1 = nullptr;
    QLineEdit* edLiquido2 = nullptr;
    QLineEdit* edCotacaoHoje = nullptr;
    QLineEdit* edValorCambio = nullptr;
    QLineEdit* edTotalConvertido = nullptr;
    QLineEdit* edValorAtualizado = nullptr;
    QLineEdit* edValorAberto = nullptr;
    QLineEdit* edLiquidoDolar = nullptr;

    platform::db::MemTable Q_Baixa;
    platform::db::DataSource DS_Baixa;
    platform::ui::DBGrid* grBaixa = nullptr;
};
