#pragma once

#include "tests/edocs/CupomFixture.h"

#include "src/edocs/sat/SAT.h"
#include "src/foundation/forms/RotinasArquivos.h"

#include <QUrl>

namespace teste_edoc {

// What the desktop was asked to print.
class ShellTeste : public korva::ShellArquivos {
public:
    bool Abre(const QString& c) override
    {
        abertos << c;
        return true;
    }
    bool Imprime(const QString& c) override
    {
        impressos << c;
        return true;
    }
    QStringList abertos, impressos;
};

// CF-e SAT coupons of company 1 (test environment) on PDV 10, whose SAT
// manager is the fake one (delimiter "|", printing by the manager "E" on
// "Caixa 1"); PDV 12 has no signature. Coupons: 5001 (D, anonymous, two
// items, a card and cash with change), 5002 (A, created after the last cash
// closing), 5003 (A, created before it), 5004 (P), 5005 (identified buyer
// without a district), 5006 (on PDV 12).
class SATFixture : public CupomFixture {
protected:
    static constexpr const char* kChave = "CFe35240599888777000166590009001230000123459876";

    void SetUp() override
    {
        CupomFixture::SetUp();
        Executa(QStringLiteral(R"SQL(
TRUNCATE korva_pdv.cidade, korva_pdv.entidade, korva_pdv.cliente, korva_pdv.classificacao_fiscal, korva_pdv.produto,
         korva_pdv.forma_pagamento, korva_pdv.cupom_item, korva_pdv.cupom_recebimento, korva_pdv.tef_operacao,
         korva_pdv.fechamento, korva_pdv.parametro_empresa CASCADE;
UPDATE korva_pdv.empresa SET identificacao_ambiente_nfce = 2, inscricao_estadual = '123.456.789.110' WHERE codigo_empresa = 1;
UPDATE korva_pdv.parametros SET sat_delimitador = '|', cnpj_software_house = '12345678000199' WHERE codigo_empresa = 1;
INSERT INTO korva_pdv.parametro_empresa (codigo_empresa, sat_id_modelo_documento) VALUES (1, 59);
UPDATE korva_pdv.pdv SET sat_ip = '127.0.0.1', sat_porta = '%1', sat_serie = '900123', sat_versao = ' 0.07 ',
                         sat_sign_ac = 'SGR-SAT SISTEMA', forma_impressao = 'E', nfce_impressora = 'Caixa 1'
 WHERE sequencial_pdv = 10;
INSERT INTO korva_pdv.pdv (sequencial_pdv, codigo_empresa, sat_ip, sat_porta, sat_versao, sat_sign_ac)
    VALUES (12, 1, '127.0.0.1', '%1', '0.07', NULL);
INSERT INTO korva_pdv.cidade (id_cidade, nome, uf, codigo_ibge) VALUES (77, ' SÃO JOSÉ DOS CAMPOS ', 'SP', '3549904');
INSERT INTO korva_pdv.entidade (id_entidade, nome, endereco, numero, bairro, id_cidade)
    VALUES (700, 'Açougue São João', ' Rua das Flores ', NULL, 'Centro', 77), (701, 'Sem Bairro', 'Rua B', '5', NULL, 77);
INSERT INTO korva_pdv.cliente (sequencial_cliente, id_entidade) VALUES (70, 700), (71, 701);
INSERT INTO korva_pdv.classificacao_fiscal (id_classificacao_fiscal, ncm, cest) VALUES (1, '0201.30.00', '17.084.00');
INSERT INTO korva_pdv.produto (sequencial_produto, codigo_produto, descricao, unidade, id_classificacao_fiscal)
    VALUES (1, 'P1', 'Linguiça São João', 'KG', 1), (2, 'P2', 'Picanha Nº 1', 'KG', 1);
INSERT INTO korva_pdv.forma_pagamento (id_forma_pagamento, descricao, codigo_forma_pgto_sefaz)
    VALUES (1, 'Dinheiro', '01'), (3, 'Cartão', '03'), (4, 'Vale', '10');
INSERT INTO korva_pdv.cupom (id_cupom, codigo_empresa, sequencial_pdv, numero_cupom, situacao, chave_acesso, cpf,
                             sequencial_cliente, valor_troco, valor_aproximado_tributos, valor_total_tributos,
                             criacao_data, data_emissao) VALUES
    (5001, 1, 10, 11, 'D', NULL, '00000000000', NULL, 5.50, 0, 3.21, TIMESTAMP '2024-05-10 09:50:00', TIMESTAMP '2024-05-10 09:50:00'),
    (5002, 1, 10, 12, 'A', '%2', '12345678901', 70, 0, 1.5, 9, TIMESTAMP '2024-05-10 09:45:00', TIMESTAMP '2024-05-10 09:45:00'),
    (5003, 1, 10, 13, 'A', '%2', '00000000000', NULL, 0, 0, 0, TIMESTAMP '2024-05-10 09:00:00', TIMESTAMP '2024-05-10 09:00:00'),
    (5004, 1, 10, 14, 'P', NULL, '00000000000', NULL, 0, 0, 0, TIMESTAMP '2024-05-10 09:55:00', TIMESTAMP '2024-05-10 09:55:00'),
    (5005, 1, 10, 15, 'D', NULL, '12345678901', 71, 0, 0, 0, TIMESTAMP '2024-05-10 09:55:00', TIMESTAMP '2024-05-10 09:55:00'),
    (5006, 1, 12, 16, 'D', NULL, '00000000000', NULL, 0, 0, 0, TIMESTAMP '2024-05-10 09:55:00', TIMESTAMP '2024-05-10 09:55:00');
INSERT INTO korva_pdv.fechamento (sequencial_fechamento, sequencial_pdv, data_fechamento) VALUES
    (1, 10, TIMESTAMP '2024-05-10 09:30:00'), (2, 11, TIMESTAMP '2024-05-10 09:59:00');
INSERT INTO korva_pdv.cupom_item (id_cupom_item, id_cupom, sequencial_ins, sequencial_produto, codigo_natureza_operacao,
                                  quantidade, valor_unitario, valor_bruto, valor_desconto, valor_desconto_rateado,
                                  valor_acrescimo, valor_acrescimo_rateado, origem, icms_cst, icms_aliquota,
                                  pis_cst, pis_base, pis_aliquota, pis_valor, cofins_cst, cofins_base,
                                  cofins_aliquota, cofins_valor, valor_tributos_aproximado, valor_total_tributos) VALUES
    (1, 5001, 2, 2, '5102', 1.5, 60, 90, 0, 0, 1, 0.5, 9, '000', 18, '01', 90, 1.65, 1.49, '03', 90, 7.6, 0.76, 0, 2.5),
    (2, 5001, 1, 1, '5102', 2, 20, 40, 2, 1, 0, NULL, 0, '102', 0, '07', 0, 0, 0, '07', 0, 0, 0, 1.2, 9);
INSERT INTO korva_pdv.cupom_recebimento (id_cupom_recebimento, id_cupom, id_forma_pagamento, valor, origem) VALUES
    (10, 5001, 1, 50, NULL), (11, 5001, 3, 60, 'T'), (12, 5001, 3, 7, 'T'), (13, 5001, 4, 3, 'M');
INSERT INTO korva_pdv.tef_operacao (id_tef_operacao, id_cupom_recebimento, tipo) VALUES
    (1, 11, 'CRT'), (2, 12, 'CRT'), (3, 12, 'CNC');
)SQL")
                    .arg(manager_.Porta())
                    .arg(QString::fromLatin1(kChave)));
        janela_->CredenciaisCFeSAT = korva::edoc::sat::CredenciaisSAT{
            QStringLiteral("12345678000199"), QStringLiteral("lojas"), QStringLiteral("caixa"),
            QStringLiteral("s&nha;1")};
    }

    korva::edoc::sat::CredenciaisSAT Credenciais() const { return *janela_->CredenciaisCFeSAT; }

    std::unique_ptr<korva::edoc::sat::TSAT> Cliente(double id)
    {
        return std::make_unique<korva::edoc::sat::TSAT>(id, korva::edoc::TTipoConexao::tcDBE, *conexaoCupom_,
                                                        Data_Base(), Credenciais());
    }

    // The SAT's replies for a coupon: the send, the query and the print.
    void RespondeAutorizado(int id, const char* stat = "06000")
    {
        manager_.Responde("/ManagerAPIWeb/nfce/envia", std::string("P1|") + kChave + "|06000|Emitido com sucesso");
        manager_.Responde(Consulta(id), std::string(kChave) + "|x|" + stat
                                            + "|y|2024-05-10|09:58:07|000123|a|b|Emitido com sucesso");
        manager_.Responde("/ManagerAPIWeb/nfce/imprime", "Impresso");
    }

    static std::string Consulta(int id)
    {
        return "/ManagerAPIWeb/nfce/consultaoffline?consulta=sat&filtro=idintegracao=" + std::to_string(id);
    }

    // The body of the last request to a path, URL-decoded.
    QString Corpo(const std::string& caminho) const
    {
        QString corpo;
        for (const auto& p : manager_.Pedidos())
            if (p.caminho == caminho)
                corpo = QString::fromStdString(p.corpo);
        return QUrl::fromPercentEncoding(corpo.replace(QLatin1Char('+'), QLatin1Char(' ')).toUtf8());
    }

    QString Coluna(int id, const char* coluna)
    {
        return Valor(QStringLiteral("SELECT %1 FROM korva_pdv.cupom WHERE id_cupom = %2")
                         .arg(QString::fromLatin1(coluna))
                         .arg(id));
    }

    ShellTeste shell_;
    korva::ShellScope shellScope_{shell_};
};

}  // namespace teste_edoc
