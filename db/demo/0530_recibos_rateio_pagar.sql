-- Receipts and apportionment tables of titles payable: the company's receipt
-- data, the ledger account each commitment posts to, and an apportionment
-- table over the three cost objects.
UPDATE korva_fis.empresa SET fone = coalesce(fone, '6232100000'), inscricao_estadual = coalesce(inscricao_estadual, '104556677')
 WHERE codigo_empresa = 1;
UPDATE korva.config_korva SET imprime_recibo_pagar = coalesce(imprime_recibo_pagar, 'LAYOUT_F');

UPDATE korva_ger.empenho_conta ec
   SET codigo_conta_contabil = c.codigo_conta_contabil
  FROM korva_fis.conta_contabil c
 WHERE ec.codigo_empresa = 1 AND ec.codigo_conta_contabil IS NULL
   AND c.codigo_empresa = 1 AND c.conta = ec.codigo_empenho;

INSERT INTO korva_ger.tabela_rateio (id_tabela_rateio, descricao) VALUES (7600, 'Fretes por setor')
ON CONFLICT (id_tabela_rateio) DO NOTHING;
INSERT INTO korva_ger.tabela_rateio_item (id_tabela_rateio_item, id_tabela_rateio, codigo_empenho,
                                          codigo_objeto_custo, percentual) VALUES
    (7600, 7600, 3101, 10, 50), (7601, 7600, 3101, 20, 30), (7602, 7600, 3101, 30, 20)
ON CONFLICT (id_tabela_rateio_item) DO NOTHING;
