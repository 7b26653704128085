-- Two cargo insurers: one registers CT-e through its web service (its
-- password is a placeholder to be set at the installation), one does not.
-- The carrier insures its own cargo (responsibility 4).
INSERT INTO korva_fis.seguradora (id_seguradora, nome, cnpj, utiliza_web_service, usuario_web_service,
                                  senha_web_service, codigo_atm, bo_enviar_averbacao_pendente, numero_dia_envio) VALUES
    (9701, 'Seguradora Pantanal S.A.', '44555666000177', 1, 'serraazul', 'defina-a-senha', '0097010', 1, 7),
    (9702, 'Cooperativa de Seguros do Cerrado', '55666777000188', 0, NULL, NULL, NULL, 0, NULL)
ON CONFLICT (id_seguradora) DO NOTHING;
INSERT INTO korva_fis.cte_seguro (id_cte_seguro, id_cte, id_seguradora, responsavel_seguro, situacao_averbacao,
                                  numero_averbacao)
SELECT v.id, v.cte, v.seguradora, 4, v.situacao, v.numero
  FROM (VALUES (97001, 97001, 9701, NULL, NULL),
               (97002, 97003, 9701, 'A', '06127930000000971234'),
               (97003, 97004, 9701, 'C', '06127930000000971235'),
               (97004, 97008, 9702, NULL, NULL))
       AS v (id, cte, seguradora, situacao, numero)
  JOIN korva_fis.cte c ON c.id_cte = v.cte
ON CONFLICT (id_cte_seguro) DO NOTHING;
