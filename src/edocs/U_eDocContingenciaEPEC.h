#pragma once

#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "src/foundation/forms/C_DetailGrid5.h"

#include <QColor>

#include <memory>

class QGroupBox;
class QLabel;
class QPushButton;
class QTextEdit;
class TF_eDoc;

namespace platform::ui {
class DBGrid;
}
namespace Ui {
class TF_eDocContingenciaEPEC;
}

// "Documentos em Contingência EPEC não Autorizados": the NF-e issued in EPEC
// still in processing or rejected; the marked ones go to the e-document
// window's resolve, regenerated first when "Resolver" is used. The marks live
// in the dialog's cached rows only; the NF-e processed here stay listed
// (list key 2) once authorised.
class TF_eDocContingenciaEPEC : public TF_DetailGrid5 {
    Q_OBJECT

public:
    explicit TF_eDocContingenciaEPEC(TF_eDoc& Janela);
    ~TF_eDocContingenciaEPEC() override;

    // "&Transmitir" and "&Grava": the marked NF-e resolved as they are.
    void B_GravaClick() override;
    // The marked NF-e regenerated, then resolved.
    void b_ResolverClick();
    void b_localizaClick();
    void B_SairClick() override;
    void b_SelecionarTodosClick();
    void b_DesmarcarTodosClick();
    void b_InverterSelecaoClick();
    void btnExportaRomaneioExcelClick();

    // 1 marks, 0 clears, 2 inverts the rows the grid shows.
    void marcarNotas(int Modo);
    void processarNotas(bool Resolver);
    void regerarNFe(qint64 IdNotaFiscal);
    void habilitarControles(bool Habilitar);
    void adicionarLog(const QString& Texto, const QColor& Cor);
    void copiarLogEdoc();

    bool vEnviandoSefaz = false;
    int qtdEnvio = 0;
    platform::db::Query Q_Nota;
    platform::db::DataSource DS_Nota;

    QPushButton *SpeedButton1 = nullptr, *SpeedButton2 = nullptr, *b_Resolver = nullptr, *b_localiza = nullptr;
    QPushButton *b_SelecionarTodos = nullptr, *b_DesmarcarTodos = nullptr, *b_InverterSelecao = nullptr,
                *btnExportaRomaneioExcel = nullptr;
    QLabel *lblTransmQTD = nullptr, *lblAutorizadosQTD = nullptr, *lblErrosQTD = nullptr;
    platform::ui::DBGrid* cxGridNFe = nullptr;
    QGroupBox* GroupBoxProgresso = nullptr;
    QTextEdit* RichProgresso = nullptr;

protected:
    void FormShow() override;

private:
    void Q_NotaAfterOpen();
    void Q_NotaAfterScroll();
    void AbreNotas();
    void MostraEnviados();
    void PreparaGrade();

    TF_eDoc& janela_;
    std::unique_ptr<Ui::TF_eDocContingenciaEPEC> ui_;
};
