#pragma once

#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "src/foundation/forms/C_EntryGrid2.h"
#include "src/receivables/PesquisaTituloReceber.h"
#include "src/receivables/RegrasTituloReceber.h"

#include <QDate>
#include <QString>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class TF_Titulo_Receber_Novo_Detalhe;

namespace platform::ui {
class DBGrid;
}

// "Títulos a Receber": the titles found by company, situation and one free
// criterion, coloured by due date, with the boleto mark per row; "Novo" and
// "Altera" open the one detail window the list owns on its current row.
// The title's rules (TRegrasTitulo) are the dataset's events, so they run
// whichever window drives the row.
class TF_Titulo_Receber_Novo : public TF_EntryGrid2, private korva::titulo_receber::ContextoLista {
    Q_OBJECT

public:
    explicit TF_Titulo_Receber_Novo(QObject* owner = nullptr);
    ~TF_Titulo_Receber_Novo() override;

    void B_NovoClick() override;
    void B_AlteraClick() override;
    void B_ExcluiClick() override;
    // "Listagem de Títulos a Receber" of the listed titles, in the grid's sort.
    void B_PrintClick() override;
    void B_PesquisaClick();
    void DBLookupComboBox1Click();
    // No situation box may stay unticked (0 Abertos, 1 Liquidados, 2 Vencidos).
    void CliqueCheck(int caixa);
    void ComboBox1Change();
    void b_SelecionarTodosClick();
    void b_DesmarcarTodosClick();
    void b_InverterSelecaoClick();
    void MarcaTodos(int Valor);
    void InverteSelecao();
    // The listed titles into a comma-separated file (also the grid's "Exportar").
    void b_exportarClick();
    // The one-page report of a title: GeraArquivo 1 files it as PDF, otherwise the preview.
    void GeraRelatorio(qint64 Chave, const QDate& Data, int GeraArquivo);
    // The grid's sort as SQL ("FIELD ASC,FIELD2 DESC "); a Ctrl-click adds a column.
    void OrdenaPorTitulo(const QString& campo, bool acrescenta);

    // "&Boleto": issues or reprints the boletos of every ticked title in one
    // run; a title that cannot be served gets inconsistency records.
    void b_BoletoClick();
    // Rows whose "Gerar" reads "1"; of them, those without a stored boleto.
    int ContaSelecionados();
    int ContaBoletosNovos();
    // The report of the titles that failed the bank's configuration check.
    void MostraDivergenciaHomologacao();
    void InsereInconsistencia(qint64 sequencial_titulo_receber, const QString& msg);

    bool habilitarDataEmissao(const platform::db::DataSet& dataSet) const;
    int DiasEmissaoTituloAvulso() const;

    platform::db::Query Q_Titulo_Receber;
    platform::db::DataSource DS_Titulo_Receber{&Q_Titulo_Receber};
    korva::titulo_receber::TRegrasTitulo Regras{Q_Titulo_Receber, *this};
    platform::db::Query Q_Empresa;

    // Shown by another subsystem on one title: every control disabled but "Sair".
    bool SomenteLeitura = false;
    QString sql_anterior;
    QString OrdenacaoCxGrid;
    bool consulta = false;
    bool ConsultaParametrosCobranca = false;
    double telaAdiantamentoFornecedor = 0;
    // The batch run: titles without boleto, and the choices made in the boleto
    // issue window, replayed for the following titles.
    int BoletosNovos = 0;
    QString ImprimeVisualiza;
    QDate ImpressaoBoletoDataBase;
    QString ImpressaoBoletoJustificativa;
    int ImpressaoBoletoValorDocumento = 0;
    // Shows the inconsistencies of the current title ("Gerado" cell).
    void MostraInconsistencias();

    QComboBox* DBLookupComboBox1 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QLineEdit* Word_Search = nullptr;
    QRadioButton* RadioMaiuscula = nullptr;
    QRadioButton* RadioMinuscula = nullptr;
    QRadioButton* RadioIdentico = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QCheckBox* CheckBox3 = nullptr;
    QToolButton* B_Pesquisa = nullptr;
    QToolButton* b_exportar = nullptr;
    QToolButton* b_Boleto = nullptr;
    QPushButton* b_SelecionarTodos = nullptr;
    QPushButton* b_DesmarcarTodos = nullptr;
    QPushButton* b_InverterSelecao = nullptr;
    platform::ui::DBGrid* grd_TituloReceber = nullptr;

    TF_Titulo_Receber_Novo_Detalhe* Detalhe() const { return detalhe_; }

protected:
    void FormCreate() override;
    void FormShow() override;
    void FormDestroy() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;
    // Enter: the next grid column (wrapping) or the next control.
    void FormKeyPress(QChar& key) override;

private:
    qint64 EmpresaSelecionada() const override;
    korva::titulo_receber::PesquisaLivre Pesquisa() const;
    void ConfereTextoPesquisa() const;
    void ConfiguraGrade();
    void CarregaEmpresas();

    TF_Titulo_Receber_Novo_Detalhe* detalhe_ = nullptr;
    QList<QPair<QString, bool>> ordenacao_;
};

// The list created last; the detail window and other subsystems read it.
extern TF_Titulo_Receber_Novo* F_Titulo_Receber_Novo;
