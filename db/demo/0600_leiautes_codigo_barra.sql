-- Demo bar-code layouts of banks 237 and 341 (the default of each), cutting
-- the boleto's bar code into its due factor, value, check digit and the
-- bank's free-field parts, and its typeable line into the same general parts.

-- The demo keys stay below the numbers the sequences hand out.
SELECT setval('korva_fin.sq_tipo_codbar', greatest(100, nextval('korva_fin.sq_tipo_codbar')));
SELECT setval('korva_fin.sq_config_boleto', greatest(100, nextval('korva_fin.sq_config_boleto')));

INSERT INTO korva_fin.banco (codigo_banco, nome) VALUES (237, 'Banco Bradesco'), (341, 'Itaú Unibanco')
ON CONFLICT (codigo_banco) DO NOTHING;

INSERT INTO korva_fin.tipo_codbar (id_tipo_codbar, codigo_banco, descricao, codigo_barra_padrao)
VALUES (1, 237, 'Bradesco - carteira e nosso número', 1),
       (2, 341, 'Itaú - carteira e nosso número', 1)
ON CONFLICT (id_tipo_codbar) DO NOTHING;

INSERT INTO korva_fin.config_boleto (sequencial_config_boleto, id_tipo_codbar, codigo_banco, ordem, nome_campo,
                                     descricao, posicao, tamanho, tipo)
VALUES (1, 1, 237, 1, 'MOEDA', 'Moeda', 4, 1, 0),
       (2, 1, 237, 2, 'DIGITO_CODIGO_BARRA', 'Dígito', 5, 1, 0),
       (3, 1, 237, 3, 'FATOR_VENCIMENTO', 'Fator de vencimento', 6, 4, 0),
       (4, 1, 237, 4, 'VALOR_DOCUMENTO', 'Valor', 10, 10, 0),
       (5, 1, 237, 5, 'CAMPO_LIVRE', 'Campo livre', 20, 25, 0),
       (6, 1, 237, 6, 'CARTEIRA', 'Carteira', 24, 2, 0),
       (7, 1, 237, 7, 'NOSSO_NUMERO', 'Nosso número', 26, 11, 0),
       (8, 1, 237, 1, 'DIGITO_CODIGO_BARRA', 'Dígito', 33, 1, 1),
       (9, 1, 237, 2, 'FATOR_VENCIMENTO', 'Fator de vencimento', 34, 4, 1),
       (10, 1, 237, 3, 'VALOR_DOCUMENTO', 'Valor', 38, 10, 1),
       (11, 2, 341, 1, 'MOEDA', 'Moeda', 4, 1, 0),
       (12, 2, 341, 2, 'DIGITO_CODIGO_BARRA', 'Dígito', 5, 1, 0),
       (13, 2, 341, 3, 'FATOR_VENCIMENTO', 'Fator de vencimento', 6, 4, 0),
       (14, 2, 341, 4, 'VALOR_DOCUMENTO', 'Valor', 10, 10, 0),
       (15, 2, 341, 5, 'CARTEIRA', 'Carteira', 20, 3, 0),
       (16, 2, 341, 6, 'NOSSO_NUMERO', 'Nosso número', 23, 8, 0),
       (17, 2, 341, 1, 'DIGITO_CODIGO_BARRA', 'Dígito', 33, 1, 1),
       (18, 2, 341, 2, 'FATOR_VENCIMENTO', 'Fator de vencimento', 34, 4, 1),
       (19, 2, 341, 3, 'VALOR_DOCUMENTO', 'Valor', 38, 10, 1)
ON CONFLICT (sequencial_config_boleto) DO NOTHING;
