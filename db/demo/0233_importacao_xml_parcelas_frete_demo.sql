-- CT-e import: a freight category whose titles follow the carrier's instalment
-- rule, and a carrier paid in thirds at 30, 60 and 90 days. A CT-e of the
-- road sample's issuer (KERBER, rule 30/30/40) or of this carrier imported
-- under category 8201 proposes the carrier's instalments, not editable by hand;
-- under any other category, one title of the CT-e's invoice.

INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, ativa, frete) VALUES
    (8201, 'Frete sobre compras - CT-e com parcelas da transportadora', 1, 1)
ON CONFLICT (sequencial_categoria_entrada) DO NOTHING;

INSERT INTO korva_ven.entidade (id_entidade, ativa, codigo_entidade, tipo_entidade, cpf_cnpj, nome, uf, simples_nacional) VALUES
    (8202, 1, 8202, 'F', '82020000000182', 'TRANSPORTES TRÊS PRAZOS LTDA', 'PR', 0)
ON CONFLICT (id_entidade) DO NOTHING;

INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, cgc, uf, situacao, id_entidade, natureza_estabelecimento) VALUES
    (8202, 'TRANSPORTES TRÊS PRAZOS LTDA', '82020000000182', 'PR', 'A', 8202, 0)
ON CONFLICT (codigo_fornecedor) DO NOTHING;

INSERT INTO korva_ven.transp_parametros_regras (id_transp_parametros_regras, descricao, criterio_aprovacao_parcelas) VALUES
    (8203, 'Terços em 30/60/90 dias', 'T')
ON CONFLICT (id_transp_parametros_regras) DO NOTHING;

INSERT INTO korva_ven.transp_parametros_parcelas (id_transp_parametros_regras, numero, percentual, dias_vencimento) VALUES
    (8203, 1, 33.33, 30), (8203, 2, 33.33, 60), (8203, 3, 33.34, 90)
ON CONFLICT DO NOTHING;

INSERT INTO korva_ven.transportadora (sequencial_transportadora, razao_social, id_entidade, id_transp_parametros_regras) VALUES
    (8204, 'TRANSPORTES TRÊS PRAZOS LTDA', 8202, 8203)
ON CONFLICT (sequencial_transportadora) DO NOTHING;

UPDATE korva.config_korva SET utiliza_fechamento_fin_frete = 1;
