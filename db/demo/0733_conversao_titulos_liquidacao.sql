-- Conversion titles of a settlement: the species a conversion and a
-- promissory note take, revenue ('R') and non-operating ('I') commitments a
-- new title may carry, and an expense commitment the checks refuse.

INSERT INTO korva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES
    (9331, 'CV', 'Título de Conversão'), (9332, 'NP', 'Nota Promissória')
ON CONFLICT (sequencial_especie_titulo) DO NOTHING;

INSERT INTO korva_fin.parametros (codigo_empresa) VALUES (1) ON CONFLICT (codigo_empresa) DO NOTHING;
UPDATE korva_fin.parametros
   SET especie_titulo_conversao = coalesce(especie_titulo_conversao, 9331),
       especie_titulo_promissoria = coalesce(especie_titulo_promissoria, 9332)
 WHERE codigo_empresa = 1;

INSERT INTO korva_ger.grupo_empenho (codigo_grupo_empenho, descricao, tipo) VALUES
    (9733, 'Receitas de renegociação', 'R'),
    (9734, 'Receitas não operacionais', 'I'),
    (9735, 'Despesas de cobrança', 'D')
ON CONFLICT (codigo_grupo_empenho) DO NOTHING;
INSERT INTO korva_ger.empenho (codigo_empenho, descricao, ativo, tipo_empenho_financeiro, codigo_grupo_empenho) VALUES
    ('97331', 'Renegociação de dívidas de clientes', 1, 1, 9733),
    ('97341', 'Juros de notas promissórias', 1, 1, 9734),
    ('97351', 'Tarifas de cobrança', 1, 1, 9735)
ON CONFLICT (codigo_empenho) DO NOTHING;
