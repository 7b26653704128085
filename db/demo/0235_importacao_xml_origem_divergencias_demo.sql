-- NF-e import from the e-document manager: the demo company's manager
-- settings (a local manager; the password is a placeholder to be replaced),
-- a settled and a further unsettled advance of the NF-e sample's issuer
-- (2302), that issuer as a customer with return bulletins, an expense
-- contract of it with open parcels, and the divergences the tax authority
-- reported for imports of yesterday and today. Cattle orders with their
-- rancher and property come with the invoice documents' demo rows.

INSERT INTO korva_nfe.parametros (codigo_empresa, xml_host, xml_porta, xml_grupo, xml_usuario, xml_senha,
                                  edoc_delimitador, identificacao_ambiente_nfe) VALUES
    (1, '127.0.0.1', '8080', 'demo', 'admin', 'defina-a-senha', ';', 2)
ON CONFLICT (codigo_empresa) DO NOTHING;

INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, numero_titulo, codigo_empresa, codigo_fornecedor, origem,
                                    valor, valor_titulo, data_emissao, data_vencimento, data_baixa,
                                    situacao_aprovacao) VALUES
    (9001, 'ADT-9001', 1, 2302, 'A', 300.00, 300.00, korva.agora()::date - 20, korva.agora()::date - 15,
     korva.agora()::date - 15, 'A'),
    (9002, 'ADT-9002', 1, 2302, 'A', 800.00, 800.00, korva.agora()::date - 12, korva.agora()::date - 8,
     korva.agora()::date - 8, 'A'),
    (9003, 'ADT-9003', 1, 2302, 'A', 250.00, 250.00, korva.agora()::date - 3, korva.agora()::date + 7, NULL, 'A')
ON CONFLICT (sequencial_titulo_pagar) DO NOTHING;

INSERT INTO korva_fin.adiantamento_fornecedor (id_adiantamento_fornecedor, sequencial_titulo_pagar, valor_adiantamento,
                                               data_criacao) VALUES
    (9001, 9001, 300.00, korva.agora()::date - 20),
    (9002, 9002, 800.00, korva.agora()::date - 12),
    (9003, 9003, 250.00, korva.agora()::date - 3)
ON CONFLICT (id_adiantamento_fornecedor) DO NOTHING;

INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, cgc, uf, id_entidade) VALUES
    (9010, 'Alimentos Ltda.', '34128745000152', 'SP', 2302)
ON CONFLICT (codigo_cliente) DO NOTHING;

INSERT INTO korva_ven.boletim_ocorrencia_dev
    (id_boletim_ocorrencia_dev, data, codigo_empresa, codigo_cliente, sequencial_pedido, operacao,
     gera_recepcao_fisica, nota_entrada) VALUES
    (9011, korva.agora()::date - 6, 1, 9010, 9011, 'I', 1, 0),
    (9012, korva.agora()::date - 2, 1, 9010, 9012, 'P', 0, 0)
ON CONFLICT (id_boletim_ocorrencia_dev) DO NOTHING;
INSERT INTO korva_ven.boletim_ocorrencia_dev_item
    (id_boletim_ocorrencia_dev_item, id_boletim_ocorrencia_dev, sequencial_produto, codigo_unidade_medida, peso,
     quantidade, valor_unitario) VALUES
    (9011, 9011, 7401, 'KG', 240, 1, 21.90),
    (9012, 9012, 7401, 'KG', 60, 1, 21.90),
    (9013, 9012, 7401, 'KG', 35, 1, 21.90)
ON CONFLICT (id_boletim_ocorrencia_dev_item) DO NOTHING;

INSERT INTO korva_fin.contrato (id_contrato, descricao, codigo_fornecedor, codigo_empresa) VALUES
    (9020, 'Fornecimento mensal de insumos', 2302, 1)
ON CONFLICT (id_contrato) DO NOTHING;
INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, numero_titulo, valor, valor_titulo, codigo_empresa,
        codigo_fornecedor, data_vencimento, id_contrato, origem) VALUES
    (9021, 'INS-01/03', 1200.00, 1200.00, 1, 2302, korva.agora()::date + 10, 9020, 'T'),
    (9022, 'INS-02/03', 1200.00, 1200.00, 1, 2302, korva.agora()::date + 40, 9020, 'T'),
    (9023, 'INS-03/03', 1200.00, 1200.00, 1, 2302, korva.agora()::date + 70, 9020, 'T')
ON CONFLICT (sequencial_titulo_pagar) DO NOTHING;

INSERT INTO korva_mat.divergencias_sefaz (codigo_retorno_sefaz, descricao_sefaz) VALUES
    (207, 'Rejeição: CNPJ do emitente inválido'),
    (539, 'Rejeição: Duplicidade de NF-e com diferença na Chave de Acesso'),
    (301, 'Uso Denegado: Irregularidade fiscal do emitente')
ON CONFLICT (codigo_retorno_sefaz) DO NOTHING;

INSERT INTO korva_mat.divergencia_xml (data_importacao, usuario_importacao, chave_nfe, codigo_empresa,
                                       codigo_retorno_sefaz)
SELECT v.data_importacao, 'SUPERVISOR', v.chave_nfe, 1, v.codigo_retorno_sefaz
  FROM (VALUES (korva.agora()::date - 1, '35180834128745000152550010000474281920007498', 539),
               (korva.agora()::date, '35180834128745000152550010000474281920007498', 539),
               (korva.agora()::date, '42190975277525000178550010000012341000012345', 301))
       AS v (data_importacao, chave_nfe, codigo_retorno_sefaz)
 WHERE NOT EXISTS (SELECT 1 FROM korva_mat.divergencia_xml d
                    WHERE d.codigo_empresa = 1 AND d.data_importacao = v.data_importacao AND d.chave_nfe = v.chave_nfe);
