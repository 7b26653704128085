#pragma once

#include "platform/db/DataSource.h"
#include "platform/db/Query.h"

#include <QWidget>

#include <memory>

class QToolButton;
class TF_Pagamento_Titulo_Novo;
namespace platform::ui {
class DBGrid;
class DateEdit;
}  // namespace platform::ui
namespace Ui {
class TAbaBaixasEstornadas;
}

// Tab "Baixas Estornadas" of the payment window: the counter-movements of
// the payments reversed in a period with their titles, and the undo of a
// reversal.
class TAbaBaixasEstornadas : public QWidget {
    Q_OBJECT

public:
    TAbaBaixasEstornadas(TF_Pagamento_Titulo_Novo& janela, QWidget* aba);
    ~TAbaBaixasEstornadas() override;

    platform::db::Query Qr_Estorno;
    platform::db::DataSource DS_Estorno{&Qr_Estorno};
    platform::db::Query Qr_TitulosEstornos;
    platform::db::DataSource DS_TitulosEstornos{&Qr_TitulosEstornos};

    platform::ui::DateEdit* Edt_DataInicial = nullptr;
    platform::ui::DateEdit* Edt_DataFinal = nullptr;
    QToolButton* SpB_BaixasEstornadas = nullptr;
    platform::ui::DBGrid* View_Estornos = nullptr;
    QToolButton* SpdB_DesfazerBaixa = nullptr;
    platform::ui::DBGrid* View_TitulosEstornos = nullptr;

    void SpB_BaixasEstornadasClick();
    void SpdB_DesfazerBaixaClick();

private:
    void AbreTitulosEstornos();

    TF_Pagamento_Titulo_Novo& janela_;
    std::unique_ptr<Ui::TAbaBaixasEstornadas> ui_;
};
