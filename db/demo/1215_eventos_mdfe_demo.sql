-- The MDF-e events: the function whose employees drive, two drivers and a
-- clerk the driver search leaves out; the driver ids go on after the demo's
-- typed drivers.
UPDATE korva.config_korva SET codigo_funcao_motorista = 50 WHERE codigo_funcao_motorista IS NULL;
INSERT INTO korva_ven.entidade (id_entidade, ativa, cpf_cnpj, nome, uf) VALUES
    (12151, 1, '529.982.247-25', 'Valdir Rodrigues da Silva', 'MT'),
    (12152, 1, '111.444.777-35', 'Marcos Antônio Pereira', 'MT'),
    (12153, 1, '987.654.321-00', 'Luciana Faria', 'MT')
ON CONFLICT (id_entidade) DO NOTHING;
INSERT INTO korva_rh.funcionario (username, codigo_funcionario, nome, id_entidade, codigo_funcao)
SELECT f.username, f.codigo, f.nome, f.entidade, f.funcao
  FROM (VALUES ('VALDIR', 12151, 'Valdir Rodrigues da Silva', 12151, 50),
               ('MARCOS', 12152, 'Marcos Antônio Pereira', 12152, 50),
               ('LUCIANA', 12153, 'Luciana Faria', 12153, 10)) f(username, codigo, nome, entidade, funcao)
 WHERE NOT EXISTS (SELECT 1 FROM korva_rh.funcionario x WHERE x.codigo_funcionario = f.codigo);
DO $$
BEGIN
    PERFORM setval('korva_fis.sq_mdfe_motorista',
                   greatest((SELECT last_value FROM korva_fis.sq_mdfe_motorista),
                            (SELECT coalesce(max(id_mdfe_motorista), 1) FROM korva_fis.mdfe_motorista)::bigint));
END
$$;
