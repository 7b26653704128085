#pragma once

#include "src/foundation/data/LeitorCheque.h"
#include "src/foundation/forms/C_DetailGrid2.h"

class QLabel;
class QPushButton;
class QToolButton;
class TF_Recebimento_Titulo_Cheque;

namespace platform::db {
class DataSource;
}
namespace platform::ui {
class DBEdit;
}

// "Detalhe Recebimento Cheque": one cheque of a receipt by cheques, typed, or
// read by the workstation's CMC-7 reader (a serial reader, or one that types
// into the bar-code field).
class TF_Recebimento_Titulo_Cheque_Detalhe : public TF_DetailGrid2 {
    Q_OBJECT

public:
    TF_Recebimento_Titulo_Cheque_Detalhe(platform::db::DataSource& DS_Cheque_Pre, TF_Recebimento_Titulo_Cheque& recebimento);

    int utiliza_leitor_cheque = 0;
    // Fill the value with the titles' total (the first cheque).
    bool mostra_valor = false;
    QString Tipo_Leitor;
    // The workstation whose reader row applies (the machine's name, upper case).
    QString Estacao;
    korva::LeitorCheque Leitor;

    void ConfiguraLeitor();
    // A packet of the reader (or the typed line): the cheque's fields.
    void ComDataPacket1Packet(const QString& texto);
    bool DBEdit_Codigo_BarraExit();
    bool VencimentoOriginalExit();
    bool VencimentoExit();
    void B_CodigoBarraClick();
    void B_PortaClick();
    // The bank look-up (button, or F3 while it is enabled).
    void B_BancoClick();
    // A new cheque: the receipt dialog is adding again; the customer shown goes.
    void Novo() override;
    void Grava() override;

    platform::ui::DBEdit* DBEdit_Codigo_Barra = nullptr;
    platform::ui::DBEdit* DBEdit_Banco = nullptr;
    platform::ui::DBEdit* DBEdit_Agencia = nullptr;
    platform::ui::DBEdit* DBEdit_Conta = nullptr;
    platform::ui::DBEdit* DBEdit_Cheque = nullptr;
    platform::ui::DBEdit* DBEdit_Valor = nullptr;
    platform::ui::DBEdit* DBEdit_Vencimento_Original = nullptr;
    platform::ui::DBEdit* DBEdit_Vencimento = nullptr;
    platform::ui::DBEdit* DBEdit_Portador = nullptr;
    platform::ui::DBEdit* DBEdit_Especie = nullptr;
    QToolButton* B_Especie = nullptr;
    QLabel* Label_DescricaoEspecie = nullptr;
    // The title's cost, read-only; captioned "Conta Contábil" with a unified chart.
    QLabel* Label_Empenho = nullptr;
    platform::ui::DBEdit* DBEdit_Empenho = nullptr;
    QLabel* Label_DescricaoEmpenho = nullptr;
    // The typed species code gives the species key and description.
    void DBEdit_EspecieExit();
    void B_EspecieClick();
    QToolButton* B_Banco = nullptr;
    QPushButton* B_CodigoBarra = nullptr;
    QPushButton* B_Porta = nullptr;
    QLabel* ComLed1 = nullptr;
    QLabel* Label_NomeBanco = nullptr;
    QLabel* Label_NomeCliente = nullptr;

protected:
    void FormShow() override;
    void FormClose(platform::ui::CloseAction& action) override;

private:
    platform::db::DataSet& Cheque() const;
    void Edita(platform::ui::DBEdit* campo, bool editavel);
    void NomeBanco();

    TF_Recebimento_Titulo_Cheque& recebimento_;
};
