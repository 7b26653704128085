-- Demo outgoing invoices with titles receivable waiting for their boletos and
-- duplicates, and one load (romaneio) whose invoice has no titles.
UPDATE korva.config_korva SET codigo_cooperativa = 0, impressao_vencimento_fat = 'A';

INSERT INTO korva_fin.cidade (id_cidade, descricao, uf) VALUES
    (5103403, 'Cuiabá', 'MT'),
    (5108402, 'Várzea Grande', 'MT'),
    (5104807, 'Jangada', 'MT')
ON CONFLICT DO NOTHING;

INSERT INTO korva_fin.cep (cep, codigo_cidade) VALUES
    ('78005-000', 5103403),
    ('78110-000', 5108402),
    ('78490-000', 5104807)
ON CONFLICT DO NOTHING;

INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, cgc, tipo_pessoa, inscricao_estadual,
                               endereco, numero, bairro, cep,
                               endereco_cobranca, numero_cobranca, bairro_cobranca, cep_cobranca) VALUES
    (1001, 'Açougue São João Ltda', '04.252.011/0001-10', 'J', '13.123.456-7',
     'Rua das Flores', '120', 'Centro', '78005-000', 'Av. Brasil', '45', 'Jardim Itália', '78110-000'),
    (1002, 'Supermercado Boa Mesa Ltda', '07.526.557/0001-00', 'J', '13.654.321-0',
     'Av. da FEB', '1500', 'Ponte Nova', '78110-000', NULL, NULL, NULL, NULL),
    (1003, 'José Carlos da Silva', '529.982.247-25', 'F', 'ISENTO',
     'Estrada da Guia', 's/n', NULL, '78490-000', NULL, NULL, NULL, NULL)
ON CONFLICT DO NOTHING;

INSERT INTO korva_fin.representante (codigo_representante, razao_social) VALUES
    (7, 'Carlos Representações Ltda')
ON CONFLICT DO NOTHING;

INSERT INTO korva_fin.banco (codigo_banco, nome) VALUES
    (1, 'Banco do Brasil'), (237, 'Bradesco')
ON CONFLICT DO NOTHING;

INSERT INTO korva_fin.especie_cobranca (id_especie_cobranca, descricao) VALUES
    (1, 'DUPLICATA MERCANTIL')
ON CONFLICT DO NOTHING;

INSERT INTO korva_ven.romaneio (sequencial_romaneio) VALUES (900) ON CONFLICT DO NOTHING;

INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, data_saida, codigo_cliente,
                                  sequencial_romaneio, valor_total) VALUES
    (90001, 4521, '2024-04-10', 1001, NULL, 2469.12),
    (90002, 4522, '2024-04-11', 1002, NULL, 15780.40),
    (90003, 4523, '2024-04-12', 1003, NULL, 350.00),
    (90004, 4524, '2024-04-12', 1002, 900, 980.50)
ON CONFLICT DO NOTHING;

INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_cliente,
                                      codigo_representante, codigo_banco, id_especie_cobranca,
                                      numero_titulo, data_emissao, data_vencimento, data_vencimento_original,
                                      valor, desconto, data_desconto, abatimento, mora_diaria,
                                      situacao, situacao_duplicata) VALUES
    (90011, 1, 1001, 7, 1, 1, '004521/01', '2024-04-10', '2024-05-10', '2024-05-10',
     1234.56, 0, NULL, 0, 1.23, 'G', 'G'),
    (90012, 1, 1001, 7, 1, 1, '004521/02', '2024-04-10', '2024-06-10', '2024-06-10',
     1234.56, 0, NULL, 0, 1.23, 'G', 'G'),
    (90021, 1, 1002, NULL, 237, 1, '004522/01', '2024-04-11', '2024-05-11', '2024-05-11',
     15780.40, 2, '2024-05-06', 0, 15.78, 'G', 'G'),
    (90031, 1, 1003, NULL, NULL, 1, '004523/01', '2024-04-12', '2024-04-12', '2024-04-12',
     35.00, 0, NULL, 0, 0.04, 'G', 'G')
ON CONFLICT DO NOTHING;

INSERT INTO korva_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receber, sequencial_titulo_receber,
                                                     sequencial_nota_saida) VALUES
    (90011, 90011, 90001), (90012, 90012, 90001), (90021, 90021, 90002), (90031, 90031, 90003)
ON CONFLICT DO NOTHING;

INSERT INTO korva_fin.titulo_receber_observacao (id_titulo_receber_observacao, sequencial_titulo_receber,
                                                 observacao1, observacao2, observacao3, observacao4) VALUES
    (90011, 90011, '10', '4521', '1', 1234.56)
ON CONFLICT DO NOTHING;
