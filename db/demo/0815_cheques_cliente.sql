-- Customer cheques: bank 70 with a form of three cheques a page (width 80)
-- and bank 136 with one a page, their accounts of company 1, unnumbered "CHE"
-- movements paying titles, one against a commitment without titles, and
-- numbered cheques of March 2024 (so "Inicial" of account 9150 is 11).

-- The demo keys stay below the numbers the sequences hand out.
SELECT setval('korva_fin.sq_movimento_bancario', greatest(9300, nextval('korva_fin.sq_movimento_bancario')));
SELECT setval('korva_fin.sq_titulo_pagar', greatest(9300, nextval('korva_fin.sq_titulo_pagar')));
SELECT setval('korva_fin.sq_pagamento_titulo', greatest(9300, nextval('korva_fin.sq_pagamento_titulo')));

INSERT INTO korva_fin.banco (codigo_banco, nome, quantidade_cheques, quantidade_linhas, largura, impressao_oitavos,
                             linha_valor, coluna_valor, linha_extenso1, coluna_extenso1, linha_extenso2, coluna_extenso2,
                             linha_nominal, coluna_nominal, linha_data, coluna_data, linha_ano, coluna_ano)
VALUES (70, 'Banco de Brasília', 3, 22, 80, 0, 2, 58, 4, 12, 5, 3, 7, 8, 9, 34, 9, 66),
       (136, 'Banco Unicred', 1, 24, 80, 1, 2, 60, 4, 12, 5, 3, 7, 8, 9, 36, 9, 68)
ON CONFLICT (codigo_banco) DO NOTHING;

INSERT INTO korva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, nome)
VALUES (9150, 70, '0562', 'Agência Centro'), (9151, 136, '1407', 'Agência Frigorífico')
ON CONFLICT (sequencial_agencia) DO NOTHING;
INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta, nome)
VALUES (9150, 9150, 1, '3001', 'Caixa - pagamentos'), (9151, 9151, 1, '4410', 'Bradesco - pagamentos')
ON CONFLICT (sequencial_conta_corrente) DO NOTHING;
UPDATE korva_fin.banco SET sequencial_conta_corrente = 9150 WHERE codigo_banco = 70 AND sequencial_conta_corrente IS NULL;
UPDATE korva_fin.banco SET sequencial_conta_corrente = 9151 WHERE codigo_banco = 136 AND sequencial_conta_corrente IS NULL;

INSERT INTO korva_ger.empenho (codigo_empenho, descricao, ativo) VALUES ('9150', 'REFORMA DA CÂMARA FRIA', 1)
ON CONFLICT (codigo_empenho) DO NOTHING;

INSERT INTO korva_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, codigo_empresa, data,
    codigo_especie_movimento, documento, valor, nominal, codigo_empenho) VALUES
    (9150, 9150, 1, DATE '2024-03-05', 'CHE', '-', 1234.56, 'Fazenda Boa Vista Agropecuária', NULL),
    (9151, 9150, 1, DATE '2024-03-05', 'CHE', '-', 870.00, 'Pecuária Rio Verde Ltda', NULL),
    (9152, 9150, 1, DATE '2024-03-06', 'CHE', '-', 45.90, 'Embalagens Cerrado SA', NULL),
    (9153, 9150, 1, DATE '2024-03-06', 'CHE', '-', 3200.00, 'Construtora Pantanal', '9150'),
    (9154, 9151, 1, DATE '2024-03-07', 'CHE', '-', 150.00, 'Pecuária Rio Verde Ltda', NULL),
    (9155, 9150, 1, DATE '2024-03-01', 'CHE', '9', 100.00, 'Embalagens Cerrado SA', NULL),
    (9156, 9150, 1, DATE '2024-03-02', 'CHE', '10', 200.00, 'Embalagens Cerrado SA', NULL)
ON CONFLICT (sequencial_movimento_bancario) DO NOTHING;

INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, numero_titulo, numero_titulo_banco, codigo_empresa,
                                    codigo_fornecedor, sequencial_especie_titulo, valor)
SELECT v.seq, v.numero, v.banco, 1, v.fornecedor, e.sequencial_especie_titulo, v.valor
  FROM (VALUES (9150, '1501', '.', 101, 1000.00), (9151, '1502', '887766', 101, 234.56),
               (9152, '1503', '-', 102, 870.00), (9153, '1504', '.', 103, 45.90)) v(seq, numero, banco, fornecedor, valor)
  JOIN korva_fin.especie_titulo e ON e.codigo_especie = 'DUP'
ON CONFLICT (sequencial_titulo_pagar) DO NOTHING;
INSERT INTO korva_fin.pagamento_titulo (sequencial_pagamento_titulo, sequencial_titulo_pagar, sequencial_movimento_bancario,
                                        data_pagamento, valor_pago)
SELECT v.seq, v.titulo, v.movimento, DATE '2024-03-05', v.valor
  FROM (VALUES (9150, 9150, 9150, 1000.00), (9151, 9151, 9150, 234.56), (9152, 9152, 9151, 870.00),
               (9153, 9153, 9152, 45.90)) v(seq, titulo, movimento, valor)
 WHERE EXISTS (SELECT 1 FROM korva_fin.titulo_pagar t WHERE t.sequencial_titulo_pagar = v.titulo)
ON CONFLICT (sequencial_pagamento_titulo) DO NOTHING;
