-- NF-e ready to send from the e-document window: items of CST 00, 51 and 900
-- with references, two duplicates, an import declaration with two additions,
-- an exported item and a fuel item; one paid by card on its order; and an
-- individual issuer's NF-e (series 920).

UPDATE korva_nfe.parametros SET versao_xml = '4.00' WHERE codigo_empresa = 1;

INSERT INTO korva_ven.entidade (id_entidade, ativa, cpf_cnpj, nome, uf) VALUES
    (88100, 1, '33444555000190', 'Supermercados Araguaia Ltda', 'MT'),
    (88101, 1, '52998224725', 'Escritório Contábil Silva', 'MT')
ON CONFLICT (id_entidade) DO NOTHING;
INSERT INTO korva_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES
    (88100, 88100, 'FA', 'fiscal@araguaia.com.br')
ON CONFLICT (id_entidade_email) DO NOTHING;

INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, nome_fantasia, cnpj, cgc, uf, cidade)
VALUES (7301, 'José Pereira Produtor Rural', 'Sítio Pereira', '529.982.247-25', '529.982.247-25', 'MT', 'Cuiabá')
ON CONFLICT (codigo_empresa) DO NOTHING;
INSERT INTO korva_ven.parametros (codigo_empresa, utiliza_nfe, tipo_pessoa) VALUES (7301, 1, 'F')
ON CONFLICT (codigo_empresa) DO NOTHING;
INSERT INTO korva_nfe.parametros (codigo_empresa, xml_host, xml_porta, xml_grupo, xml_usuario, xml_senha,
                                  edoc_delimitador, versao_xml) VALUES
    (7301, '127.0.0.1', '18780', 'demo', 'admin', 'defina-a-senha', '|', '4.00')
ON CONFLICT (codigo_empresa) DO NOTHING;

INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, emitente, situacao, forma_emissao, codigo_empresa, tipo_documento,
        especie, serie, numero_documento, data_emissao, chave_acesso, origem, valor_total, nome_destinatario,
        natureza_operacao, finalidade_emissao, indicador_presenca, id_entidade_destino, modalidade_frete,
        forma_pgto_sefaz, informacoes_complementares, obs_cont_campo, obs_cont_texto, uf_embarque, local_embarque,
        usuario_criacao, data_criacao) VALUES
    (8810, 0, 'D', 1, 1, '1', 'NFE', '1', 7001, korva.agora()::date,
     '51' || to_char(korva.agora(), 'YYMM') || '11222333000181550010000070011000070011', 'A', 1234.50,
     'Supermercados Araguaia Ltda', 'Venda de mercadoria', 1, 1, 88100, 0, '15',
     'Pedido 77' || chr(10) || 'Entregar pela manhã', 'Lote', 'L-2024-05', 'MT', 'Porto de Cáceres',
     'SUPERVISOR', korva.agora()),
    (8811, 0, 'D', 1, 1, '1', 'NFE', '1', 7002, korva.agora()::date,
     '51' || to_char(korva.agora(), 'YYMM') || '11222333000181550010000070021000070027', 'A', 980.00,
     'Supermercados Araguaia Ltda', 'Venda de mercadoria', 1, 1, 88100, 0, '03', NULL, NULL, NULL, NULL, NULL,
     'SUPERVISOR', korva.agora()),
    (8812, 0, 'D', 1, 7301, '1', 'NFE', '920', 15, korva.agora()::date,
     '51' || to_char(korva.agora(), 'YYMM') || '52998224725000559200000000151000000153', 'A', 4200.00,
     'Supermercados Araguaia Ltda', 'Venda de gado', 1, 1, 88100, 9, '01', NULL, NULL, NULL, NULL, NULL,
     'SUPERVISOR', korva.agora())
ON CONFLICT (id_nota_fiscal) DO NOTHING;

INSERT INTO korva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, sequencial_produto, codigo_produto,
        descricao, ncm, cfop, unidade, quantidade, valor_unitario, valor_total, unidade_tributavel, origem, cst_icms,
        base_icms, aliquota_icms, valor_icms, percentual_diferimento, cst_pis, cst_cofins) VALUES
    (88101, 8810, 1, 88900, '1001', 'Picanha bovina', '02013000', '5101', 'KG', 10, 80, 800.00, 'KG', 1, '00',
     800.00, 12, 96.00, NULL, '01', '01'),
    (88102, 8810, 2, 88901, '1002', 'Fraldinha', '02013000', '7101', 'KG', 5.5, 40, 220.00, 'CX', 0, '51', 220.00,
     12, 26.40, 33.33, '01', '01'),
    (88103, 8810, 3, 88902, '9001', 'Óleo diesel S10', '27101921', '5656', 'L', 35, 6.1285714286, 214.50, NULL, 0,
     '900', 214.50, 0, 0.00, NULL, '04', '04'),
    (88111, 8811, 1, 88900, '1001', 'Picanha bovina', '02013000', '5101', 'KG', 12.25, 80, 980.00, 'KG', 0, '00',
     980.00, 12, 117.60, NULL, '01', '01'),
    (88121, 8812, 1, 88903, '2001', 'Boi gordo', '01022990', '5101', 'CB', 1, 4200, 4200.00, 'CB', 0, '00', 4200.00,
     12, 504.00, NULL, '01', '01')
ON CONFLICT (id_item_nota) DO NOTHING;

INSERT INTO korva_nfe.nota_fiscal_referencia VALUES
    (8810, 1, '51240511222333000181550010000069901000069900') ON CONFLICT DO NOTHING;
INSERT INTO korva_nfe.nota_fiscal_fatura VALUES (8810, '7001', 1234.50, 0.00, 1234.50) ON CONFLICT DO NOTHING;
INSERT INTO korva_nfe.nota_fiscal_duplicata VALUES
    (8810, '001', korva.agora()::date + 30, 617.25), (8810, '002', korva.agora()::date + 60, 617.25)
ON CONFLICT DO NOTHING;
INSERT INTO korva_nfe.item_nota_di VALUES
    (88101, 88101, '2412345678', korva.agora()::date - 40, 'Santos', 'SP', korva.agora()::date - 38, 1, 1, 'EXP01')
ON CONFLICT DO NOTHING;
INSERT INTO korva_nfe.item_nota_adicao VALUES (88101, 1, 1, 'FAB1'), (88101, 2, 1, 'FAB2') ON CONFLICT DO NOTHING;
INSERT INTO korva_nfe.item_nota_exportacao VALUES
    (88102, 1, '20240001', '240512345678', '51240511222333000181550010000068801000068806', 5.5)
ON CONFLICT DO NOTHING;
INSERT INTO korva_ven.produto_origem_combustivel VALUES (88902, 1, 0, '51', 60), (88902, 2, 1, '41', 40)
ON CONFLICT DO NOTHING;
INSERT INTO korva_nfe.nota_fiscal_autoriza_xml VALUES (8810, 88101) ON CONFLICT DO NOTHING;

-- The card-paid order of NF-e 8811.
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, id_nota_fiscal, sequencial_pedido)
VALUES (88110, 7002, 1, 8811, 88123) ON CONFLICT DO NOTHING;
INSERT INTO korva_ven.historico_transacao_cartao (id_historico_transacao_cartao, sequencial_pedido, operacao, data,
        vigencia_autorizacao, valor, status, bandeira, codigo_autorizacao) VALUES
    (88123, 88123, 'F', korva.agora() - interval '1 day', korva.agora() + interval '6 days', 980.00, 7, 'Elo',
     'AUT88123')
ON CONFLICT DO NOTHING;
INSERT INTO korva_fin.credenciadora_cartao (tipo_integracao_api, descricao, cnpj)
VALUES (1, 'Credenciadora do checkout', '01027058000191') ON CONFLICT DO NOTHING;
INSERT INTO korva_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, tipo_integracao_api)
VALUES (88100, 'Cartão de crédito (checkout)', 'CT', 1) ON CONFLICT DO NOTHING;
INSERT INTO korva_ven.pedido (sequencial_pedido, id_especie_cobranca, codigo_empresa)
VALUES (88123, 88100, 1) ON CONFLICT DO NOTHING;

-- Two invoices of load list 7701 deliver re-delivery orders (counted apart when selected).
INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, sequencial_romaneio, reentrega)
VALUES (88901, 1, 7701, 1), (88902, 1, 7701, 1) ON CONFLICT DO NOTHING;
UPDATE korva_mat.nota_saida SET sequencial_pedido = 88900 + (sequencial_nota_saida - 88000)
 WHERE sequencial_nota_saida IN (88001, 88002) AND sequencial_pedido IS NULL;
