-- NF-e and CT-e import: an open advance of the NF-e sample's issuer, the CT-e
-- sample's issuer as a carrier whose freight is paid 30/30/40, and the
-- descriptions and default rates the tax-situation lookups show.

INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, numero_titulo, codigo_empresa, codigo_fornecedor, origem,
                                    valor, valor_titulo, data_emissao, data_vencimento, situacao_aprovacao) VALUES
    (7501, 'ADT-7501', 1, 2302, 'A', 100.00, 100.00, DATE '2018-08-01', DATE '2018-08-10', 'A')
ON CONFLICT (sequencial_titulo_pagar) DO NOTHING;

INSERT INTO korva_fin.adiantamento_fornecedor (id_adiantamento_fornecedor, sequencial_titulo_pagar, valor_adiantamento,
                                               data_criacao) VALUES
    (7502, 7501, 100.00, DATE '2018-08-01')
ON CONFLICT (id_adiantamento_fornecedor) DO NOTHING;

INSERT INTO korva_ven.transp_parametros_regras (id_transp_parametros_regras, descricao, criterio_aprovacao_parcelas) VALUES
    (7510, '30/30/40 - primeira aprovada', 'S')
ON CONFLICT (id_transp_parametros_regras) DO NOTHING;

INSERT INTO korva_ven.transp_parametros_parcelas (id_transp_parametros_regras, numero, percentual, dias_vencimento) VALUES
    (7510, 1, 30, 30), (7510, 2, 30, 60), (7510, 3, 40, 90)
ON CONFLICT DO NOTHING;

INSERT INTO korva_ven.transportadora (sequencial_transportadora, razao_social, id_entidade, id_transp_parametros_regras) VALUES
    (7511, 'KERBER E CIA. LTDA.', 2305, 7510)
ON CONFLICT (sequencial_transportadora) DO NOTHING;

UPDATE korva.config_korva SET utiliza_fechamento_fin_frete = 1;

UPDATE korva_fis.situacao_tributaria_pis_cofins
   SET aliquota_pis_nao_cumulativo = 1.65, aliquota_cofins_nao_cumulativo = 7.60,
       aliquota_pis_cumulativo = 0.65, aliquota_cofins_cumulativo = 3.00
 WHERE codigo_situacao_tributaria = '50';
