-- What the demo's NF-e texts need to carry every mandatory field: the
-- issuers' municipality, state registration and regime, the recipients'
-- addresses and registrations, the items' PIS and COFINS, the diesel's code
-- at the petroleum agency.

UPDATE korva_fis.empresa
   SET codigo_municipio = coalesce(codigo_municipio, 5103403), cidade = coalesce(cidade, 'Cuiabá'),
       endereco = coalesce(endereco, 'Rod. BR 364'), numero = coalesce(numero, 'km 5'),
       bairro = coalesce(bairro, 'Distrito Industrial'), cep = coalesce(cep, '78005-000'),
       inscricao_estadual = coalesce(inscricao_estadual, '13.000.000-1'), regime_tributario = coalesce(regime_tributario, 3)
 WHERE codigo_empresa = 1;
UPDATE korva_fis.empresa
   SET codigo_municipio = coalesce(codigo_municipio, 5103403), endereco = coalesce(endereco, 'Estrada do Sítio Pereira'),
       bairro = coalesce(bairro, 'Zona Rural'), cep = coalesce(cep, '78099-000'),
       inscricao_estadual = coalesce(inscricao_estadual, '13.555.444-3'), regime_tributario = coalesce(regime_tributario, 1)
 WHERE codigo_empresa = 7301;

UPDATE korva_ven.entidade
   SET logradouro = coalesce(logradouro, 'Avenida Historiador Rubens de Mendonça'),
       numero_endereco = coalesce(numero_endereco, '1500'), bairro = coalesce(bairro, 'Bosque da Saúde'),
       codigo_municipio = coalesce(codigo_municipio, 5103403), municipio = coalesce(municipio, 'Cuiabá'),
       cep = coalesce(cep, '78050000'), inscricao_estadual = coalesce(inscricao_estadual, '13.246.810-2'),
       consumidor_final = coalesce(consumidor_final, 0)
 WHERE id_entidade = 88100;

-- Sales taxed by PIS and COFINS at 1.65% and 7.60% of the item's value.
UPDATE korva_nfe.item_nota
   SET base_pis = coalesce(base_pis, valor_total), aliquota_pis = coalesce(aliquota_pis, 1.65),
       base_cofins = coalesce(base_cofins, valor_total), aliquota_cofins = coalesce(aliquota_cofins, 7.60)
 WHERE id_nota_fiscal IN (8810, 8811, 8812) AND cst_pis = '01';

INSERT INTO korva_ven.produto (sequencial_produto, descricao, codigo_anp, descricao_anp)
VALUES (88902, 'Óleo diesel S10', '820101034', 'OLEO DIESEL B S10 - COMUM')
ON CONFLICT (sequencial_produto) DO UPDATE SET codigo_anp = coalesce(korva_ven.produto.codigo_anp, EXCLUDED.codigo_anp),
                                               descricao_anp = coalesce(korva_ven.produto.descricao_anp,
                                                                        EXCLUDED.descricao_anp);
