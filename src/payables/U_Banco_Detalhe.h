#pragma once

#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "src/foundation/forms/C_DetailGrid2.h"
#include "src/payables/U_Detalhe_Banco_Cheque.h"

#include <memory>

class QPushButton;
class TF_Banco_Detalhe_Extrato_Bancario;
class TF_TipoCodBar;

namespace Ui {
class TF_Banco_Detalhe;
}

namespace platform::ui {
class DBCheckBox;
class DBEdit;
class DBGrid;
}  // namespace platform::ui

// "Detalhes do Banco": one bank of the registry (the current row of the
// bank list's query) with its electronic-payment settings, cheque print
// positions, bar-code layouts, statement mapping and financial products.
class TF_Banco_Detalhe : public TF_DetailGrid2 {
    Q_OBJECT

public:
    explicit TF_Banco_Detalhe(platform::db::DataSource& DS_Banco, QObject* owner = nullptr);
    ~TF_Banco_Detalhe() override;

    // Leaving the code: the name and home page stored for it (none: Null).
    void DBEdit1Exit();
    // Code, name and correspondent flag writable or locked.
    void HabilitaCamposBanco(bool habilita);

    void bt_AdicionaTpCodBarClick();
    void bt_ModificaTpCodBarClick();
    // The type's fields and the type go together, after both questions.
    void bt_ExcluirTpCodBarClick();
    void b_copiaTpCodBarClick();
    // "&Adiciona", "&Modifica" and "&Exclui" of the statement mapping.
    void ChamaExtrato(QPushButton* botao);
    // Product links are written at once, apart from the bank's save.
    void B_AdicionaProdutoClick();
    void B_ExcluiProdutoClick();
    void AbreCheque(TF_Detalhe_Banco_Cheque::Posicao posicao);

    platform::db::Query Q_TipoCodBar;
    platform::db::Query Q_Produtos;
    platform::db::Query Q_HistConcBanco;
    platform::db::DataSource DS_TipoCodBar;
    platform::db::DataSource DS_Produtos;
    platform::db::DataSource DS_HistConcBanco;
    TF_TipoCodBar* F_TipoCodBar = nullptr;
    TF_Banco_Detalhe_Extrato_Bancario* F_Banco_Detalhe_Extrato_Bancario = nullptr;

    platform::ui::DBEdit* DBEdit1 = nullptr;  // code
    platform::ui::DBEdit* DBEdit2 = nullptr;  // name
    platform::ui::DBCheckBox* DBCheckBox1 = nullptr;
    platform::ui::DBEdit* edtIspb = nullptr;
    platform::ui::DBGrid* grTipoCodBar = nullptr;
    platform::ui::DBGrid* grExtrato = nullptr;
    platform::ui::DBGrid* grProdutos = nullptr;
    QPushButton* bt_AdicionaTpCodBar = nullptr;
    QPushButton* bt_ModificaTpCodBar = nullptr;
    QPushButton* bt_ExcluirTpCodBar = nullptr;
    QPushButton* b_copiaTpCodBar = nullptr;
    QPushButton* B_AdicionaExtrato = nullptr;
    QPushButton* B_ModificaExtrato = nullptr;
    QPushButton* B_ExcluiExtrato = nullptr;
    QPushButton* B_AdicionaProduto = nullptr;
    QPushButton* B_ExcluiProduto = nullptr;

protected:
    void FormShow() override;

private:
    platform::db::DataSet& Banco() const;
    qint64 CodigoBanco() const;
    // A bank being typed is saved first and stays in edit state.
    void GravaBancoAntes();
    void AbreFilhos();
    void MontaConsultas();
    void MontaGrades();
    void LigaBotoes();
    void AplicaNaHora(platform::db::Query& consulta);

    platform::db::DataSource& dsBanco_;
    platform::db::UpdateSQL Upd_TipoCodBar;
    platform::db::UpdateSQL Upd_Produtos;
    platform::db::UpdateSQL Upd_HistConcBanco;
    std::unique_ptr<Ui::TF_Banco_Detalhe> ui_;
};
