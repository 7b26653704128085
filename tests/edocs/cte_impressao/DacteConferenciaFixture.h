/*
 * Seeds a small set of CT-e rows and reads back what a laid-out report shows, so that tests can
 * check printed texts without a printer or a window. A test fills a numbered key list with CT-e
 * ids, prepares a report that reads that list, then turns the report into one list of texts per
 * page. The output class does the same for reports that are sent rather than held by the test. The
 * rows must be in before a key list is used, so a derived fixture with its own SetUp has to run
 * this one first.
 */
#pragma once

#include "tests/edocs/EDocFixture.h"

#include "platform/report/PageItems.h"
#include "platform/report/Report.h"
#include "src/edocs/comprovantes/SaidaRelatorio.h"
#include "src/foundation/data/ClausulaIn.h"

#include <QStringList>

#include <vector>

namespace teste_dacte {

// The texts of each page of a laid-out report.
inline std::vector<QStringList> TextosPorPagina(platform::report::Report& r)
{
    std::vector<QStringList> paginas;
    for (int i = 0; i < r.PageCount(); ++i) {
        QStringList textos;
        // Items that hold something other than text are passed over, so a page of lines and images
        // alone still yields an entry, an empty list. Page i of the report is therefore element i
        // of the result.
        for (const auto& item : r.LaidOut(i).items)
            if (const auto* t = std::get_if<platform::report::TextItem>(&item.content))
                textos << t->text;
        paginas.push_back(textos);
    }
    return paginas;
}

// Stands in for the printer or preview: each report sent becomes one entry, in order of sending,
// and no window opens.
class SaidaTeste : public korva::edoc::comprovantes::SaidaRelatorio {
public:
    struct Envio {
        bool visualiza = false;
        std::vector<QStringList> paginas;
    };
    void Envia(platform::report::Report& r, bool visualiza, QObject*) override
    {
        // The texts are copied out during the call, because the report comes by reference and the
        // entry keeps no hold on it.
        envios.push_back({visualiza, TextosPorPagina(r)});
    }
    std::vector<Envio> envios;
};

// CT-e 31 (electronic, taker role 0) and 32 (electronic, role 4) of emitter
// 7001, sender 7002, recipient 7003, shipper 7004, receiver 7005 and taker
// 7006; CT-e 33 is a manual one. 31 carries an NF-e by key and a paper
// invoice picked up at 7007, components of 600 + 400 over 20,000 kg, and a
// trailer listed before its tractor.
class DacteFixture : public teste_edoc::EDocFixture {
protected:
    void SetUp() override
    {
        // The base fixture comes first, since the script below needs its database connection.
        EDocFixture::SetUp();
        // Several rows are out of order on purpose of the checks: document 3102 goes in before
        // 3101, the trailer REB1A23 comes before the tractor and appears twice. The cargo in unit
        // 01 adds up to 12000 + 8000 = 20000, while the 900 boxes carry unit 03. The DELETE covers
        // ids 7001 to 7007, the same range inserted next, so the script can run again on a
        // database that already holds them.
        Executa(QStringLiteral(R"SQL(
TRUNCATE korva_fis.cte, korva_fis.cte_documento, korva_fis.cte_componente, korva_fis.cte_carga,
         korva_fis.cte_veiculo CASCADE;
DELETE FROM korva_ven.entidade WHERE id_entidade BETWEEN 7001 AND 7007;
INSERT INTO korva_ven.entidade (id_entidade, ativa, codigo_entidade, tipo_entidade, cpf_cnpj, nome, uf, logradouro,
                                numero_endereco, bairro, municipio, cep, inscricao_estadual, fone) VALUES
    (7001, 1, 7001, 'J', '11222333000181', 'Transportes Teste Ltda', 'MT', 'Av. Brasil', '100', 'Centro', 'Cuiabá',
     '78000000', '131234567', '6533330000'),
    (7002, 1, 7002, 'J', '22333444000155', 'Frigorífico Remetente', 'MT', 'Rod. BR 364', 'km 10', NULL, 'Rondonópolis',
     '78700000', '132222222', NULL),
    (7003, 1, 7003, 'J', '33444555000190', 'Mercado Destino', 'SP', 'Rua A', '1', NULL, 'São Paulo', '01000000', NULL, NULL),
    (7004, 1, 7004, 'J', '44555666000101', 'Expedidor Ltda', 'MT', NULL, NULL, NULL, NULL, NULL, NULL, NULL),
    (7005, 1, 7005, 'J', '55666777000112', 'Recebedor Ltda', 'SP', NULL, NULL, NULL, NULL, NULL, NULL, NULL),
    (7006, 1, 7006, 'J', '66777888000123', 'Tomador Terceiro', 'PR', NULL, NULL, NULL, NULL, NULL, NULL, NULL),
    (7007, 1, 7007, 'F', '12345678909', 'Fazenda Retirada', 'MT', NULL, NULL, NULL, NULL, NULL, NULL, NULL);
INSERT INTO korva_fis.cte (id_cte, numero_documento, serie, situacao, codigo_empresa, tipo_cte, tipo_servico,
                           forma_emissao, data_emissao, chave_acesso, emitente_id_entidade, remetente_id_entidade,
                           destinatario_id_entidade, expedidor_id_entidade, recebedor_id_entidade,
                           tomador_id_entidade, tomador_papel, valor_total_carga, base_icms, aliquota_icms,
                           reducao_base_icms, valor_icms, valor_receber, valor_prestacao_servico_total, subst_valor,
                           produto_predominante, cfop, natureza_operacao, municipio_inicio, uf_inicio,
                           municipio_fim, uf_fim, cst_icms, rntrc) VALUES
    (31, 1031, 1, 'D', 1, 0, 0, 1, DATE '2024-05-09', '51240511222333000181570010000010311000000310', 7001, 7002,
     7003, 7004, 7005, 7006, 0, 182400.50, 1000.00, 12.00, 0, 120.00, 1000.00, 1000.00, NULL, 'CARNE BOVINA', 6352,
     'PRESTAÇÃO DE SERVIÇO DE TRANSPORTE', 'Rondonópolis', 'MT', 'São Paulo', 'SP', '00', '12345678'),
    (32, 1032, 1, 'D', 1, 0, 0, 1, DATE '2024-05-09', NULL, 7001, 7002, 7003, 7004, 7005, 7006, 4, 5000.00, 300.00,
     7.00, 10.00, 21.00, 300.00, 300.00, 1234.56, 'MIUDOS', 6352, 'PRESTAÇÃO', NULL, NULL, NULL, NULL, '20', NULL),
    (33, 1033, 2, 'D', 1, 0, 0, 1, DATE '2024-05-08', NULL, 7001, 7002, 7003, NULL, NULL, NULL, 3, 1.00, NULL,
     NULL, NULL, NULL, NULL, 50.00, NULL, 'SEBO', 6352, 'PRESTAÇÃO', NULL, NULL, NULL, NULL, '40', NULL);
INSERT INTO korva_fis.cte_documento (id_cte_documento, id_cte, modelo, serie, numero, chave_acesso, retirada_id_entidade) VALUES
    (3102, 31, '01', '2', '777', NULL, 7007),
    (3101, 31, '55', '1', '123', '51240522333444000155550010000001231000001230', NULL);
INSERT INTO korva_fis.cte_componente (id_cte_componente, id_cte, nome, valor) VALUES
    (3101, 31, 'FRETE PESO', 600.00), (3102, 31, 'PEDAGIO', 400.00), (3201, 32, 'FRETE VALOR', 300.00);
INSERT INTO korva_fis.cte_carga (id_cte_carga, id_cte, codigo_unidade, tipo_medida, quantidade) VALUES
    (3101, 31, '01', 'PESO BRUTO', 12000), (3102, 31, '01', 'PESO BRUTO', 8000), (3103, 31, '03', 'CAIXAS', 900);
INSERT INTO korva_fis.cte_veiculo (id_cte_veiculo, id_cte, placa, tipo_veiculo, tipo_rodado, uf, proprietario_rntrc) VALUES
    (3101, 31, 'REB1A23', 1, '00', 'MT', '87654321'),
    (3102, 31, 'CAV2B34', 0, '03', 'MT', NULL),
    (3103, 31, 'REB1A23', 1, '00', 'MT', '87654321');
)SQL"));
    }

    // The CT-e under a key list, in this order.
    void NaChave(int chave, const QList<int>& ctes)
    {
        // Clearing first drops the ids left by an earlier call; with an empty list of CT-e the key
        // simply ends up empty.
        korva::LimpaClausulaIn(chave);
        for (int id : ctes)
            korva::InsereClausulaIn(chave, id);
    }
};

}  // namespace teste_dacte
